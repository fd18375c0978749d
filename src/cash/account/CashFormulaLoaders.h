#pragma once

#include "cash/account/CashFormulaData.h"
#include "data/tables/ConfigLoaderBase.h"

namespace qv {

/// Fills `CashFormulaAData` from "cash_a_config1".
class NewCashConfigLoader final : public ConfigLoaderBase {
public:
    void OnReadRow1(const NewCashConfig& row) { CashFormulaAData::Instance().AddGameCash(row); }
    // For further CashA tables, of which there are none.
    void OnReadRow2(const NewCashConfig& row) { CashFormulaAData::Instance().AddGameCash(2, row); }
    void OnReadRow3(const NewCashConfig& row) { CashFormulaAData::Instance().AddGameCash(3, row); }
    void OnReadRow4(const NewCashConfig& row) { CashFormulaAData::Instance().AddGameCash(4, row); }
    void OnReadRow5(const NewCashConfig& row) { CashFormulaAData::Instance().AddGameCash(5, row); }

private:
    void OnLoad() override;
    void OnUnload() override { CashFormulaAData::Instance().Clear(); }
};

/// Fills `UserTestData` from "user_test_config". A bound of a range that is no integer is logged and reads 0.
class UserTestConfigLoader final : public ConfigLoaderBase {
private:
    void OnLoad() override;
    void OnUnload() override { UserTestData::Instance().Clear(); }
    static void OnReadRow(UserTestConfig row);
};

/// The CashX coefficients have no table: they come from the server.
class CashFormulaLoader final : public ConfigLoaderBase {
private:
    void OnLoad() override {}
    void OnUnload() override {}
};

/// Nor have the ad cards.
class CatAdvCfgLoader final : public ConfigLoaderBase {
private:
    void OnLoad() override {}
    void OnUnload() override {}
};

} // namespace qv
