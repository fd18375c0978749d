#pragma once

#include "cash/withdraw/WithDrawalModels.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct WithdrawalGoldItemManifest : UIManifest {
    Control<SceneObject> traWithdrawalGoldItem{this, "."};
    Control<Text> txtCashValue{this, "CashValue"};
    Control<Text> txtCostValue{this, "CostValue"};
    Control<Text> txtNeedlevel{this, "Current/Needlevel"};
    Control<Text> txtWithdrawalTps{this, "Current/WithdrawalTps"};
    Control<SceneObject> traGold{this, "Current/Gold"};
    Control<Text> txtAddPoint{this, "Current/Gold/AddPoint"};
    Control<Button> btnReceivedButton{this, "Buttons/ReceivedButton"};
    Control<Button> btnReceiveButton{this, "Buttons/ReceiveButton"};
    Control<Button> btnGotoButton{this, "Buttons/GotoButton"};
    Control<Button> btnLevelButton{this, "Buttons/LevelButton"};
    Control<Button> btnReceiveGreyButton{this, "Buttons/ReceiveGreyButton"};
};

/// One step of the gold ladder: its amount, its price, a line on what it waits for, and the one button that fits.
class WithdrawalGoldItemSubPanel final : public Component {
public:
    void SetModel(Handle<StepWithDrawalModel> model);
    void Refresh();
    void Release() { m_pModel = nullptr; }

    WithdrawalGoldItemManifest Manifest;
    /// The player goes back to play for what is missing.
    Action CloseEvent;
    Delegate<void(int id, int kind)> WithDrawEvent;

private:
    void OnCreate() override;
    void OnClose() { CloseEvent(); }
    void OnShowTips();
    void OnWithdraw();

    // Each shows its line, or its button, and hides the others.
    void ShowLevelLine(int level);
    void ShowGoldLine(int gold);
    void ShowFulfilledLine();
    void ShowLine(const SceneObject& line);
    void ShowButton(Handle<Button> button);

    Handle<StepWithDrawalModel> m_pModel;
    bool m_bCreated = false;
};

struct WithdrawalRedItemManifest : UIManifest {
    Control<Image> imgWithdrawalRedItem{this, "."};
    Control<Text> txtCashNumber{this, "CashNumber"};
    Control<Text> txtLimitText{this, "Limit/LimitText"};
    Control<Image> imgFull{this, "Full"};
};

/// One red-packet row, chosen by the toggle on its object: its amount, the times left today, and a mark when the cash
/// points suffice.
class WithdrawalRedItemSubPanel final : public Component {
public:
    Handle<TypeWithDrawalModel> GetModel() const { return m_pModel; }
    void SetModel(Handle<TypeWithDrawalModel> model);
    void Refresh();
    void Release() { m_pModel = nullptr; }

    WithdrawalRedItemManifest Manifest;
    Delegate<void(Handle<TypeWithDrawalModel>)> SelectEvent;

private:
    void OnCreate() override;
    void OnValueChanged(bool isOn);

    Handle<TypeWithDrawalModel> m_pModel;
    bool m_bCreated = false;
};

} // namespace qv
