#pragma once

#include "core/pools/IRecyclable.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct DrwaItemManifest : UIManifest {
    Control<Image> imgDrwaItem{this, "."};
    Control<Image> imgWithdrawalImage{this, "WithdrawalImage"};
    Control<Image> imgDrwaIcon{this, "DrwaIcon"};
    Control<Text> txtDrwaValve{this, "DrwaValve"};
};

/// One prize cell of the lottery screen.
class DrwaItem final : public Component, public IRecyclable {
public:
    /// `showwithicon` marks the prize as one that can be withdrawn.
    void SetItemInfo(std::string_view iconname, const std::string& value, bool isjackpost, bool showwithicon);
    /// The running light comes, and goes.
    void DoSelect();
    void DeSelect();
    void OnRecycle() override { DeSelect(); }

    DrwaItemManifest Manifest;

private:
    void OnCreate() override { Manifest.Init(Object()); }

    bool m_jackpost = false;
};

struct DrwaProItemManifest : UIManifest {
    Control<Text> txtCashNum{this, "CashNum"};
    Control<Text> txtProText{this, "ProText"};
};

/// One prize and its chance, in the list under the lottery's board.
class DrwaProItem final : public Component, public IRecyclable {
public:
    void SetProbItemInfo(const std::string& msg, const std::string& prob);
    void OnRecycle() override {}

    DrwaProItemManifest Manifest;

private:
    void OnCreate() override { Manifest.Init(Object()); }
};

} // namespace qv
