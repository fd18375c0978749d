/*
 * Reads the local config tables row by row into the singletons that the formula queries.
 */
#include "cash/account/CashFormulaLoaders.h"

#include "core/text/StringUtil.h"

namespace qv {

void NewCashConfigLoader::OnLoad() {
    ReadConfig<NewCashConfig>("cash_a_config1", {this, &NewCashConfigLoader::OnReadRow1});
}

void UserTestConfigLoader::OnLoad() {
    ReadConfig<UserTestConfig>("user_test_config", &OnReadRow);
}

void UserTestConfigLoader::OnReadRow(UserTestConfig row) {
    // "0,4" sets the bounds 0 and 4; a text without exactly two parts leaves the bounds that the
    // row already had.
    if (const std::vector<int> bounds = StringUtil::SplitInt(row.user_text_userid, ','); bounds.size() == 2) {
        row.minuserid = bounds[0];
        row.maxuserid = bounds[1];
    }
    UserTestData::Instance().AddUserData(row);
}

} // namespace qv
