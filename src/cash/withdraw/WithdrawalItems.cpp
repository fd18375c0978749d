/*
 * Draws the two kinds of withdrawal items and passes their clicks on to the panel that owns them.
 * An item needs both its bound controls and a model before it can draw; `OnCreate` and `SetModel`
 * each call `Refresh`, which returns early until both are there. A gold item turns the state of
 * its step into one line and one button. A red item shows its figures and reports its model when
 * its toggle comes on.
 */
#include "cash/withdraw/WithdrawalItems.h"

#include "cash/net/CashRecords.h"
#include "cash/withdraw/WithDrawModule.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/state/GameState.h"
#include "data/tables/GameKeys.h"
#include "engine/canvas/Toggle.h"
#include "events/AnalyticsEvents.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

std::string AmountText(float yuan) {
    return Format(GameEnv::GetValue(GameKeys::KEY_WITHDRAW_CASH_TEXT_P1, "{0} 元"), yuan);
}

} // namespace

void WithdrawalGoldItemSubPanel::OnCreate() {
    Manifest.Init(Object());
    Manifest.btnGotoButton->onClick.Add({this, &WithdrawalGoldItemSubPanel::OnClose});
    Manifest.btnLevelButton->onClick.Add({this, &WithdrawalGoldItemSubPanel::OnClose});
    Manifest.btnReceiveGreyButton->onClick.Add({this, &WithdrawalGoldItemSubPanel::OnShowTips});
    Manifest.btnReceiveButton->onClick.Add({this, &WithdrawalGoldItemSubPanel::OnWithdraw});
    m_bCreated = true;
    // Draws a model that was set before the controls were bound. If none was set yet, `SetModel`
    // does the first drawing.
    Refresh();
}

void WithdrawalGoldItemSubPanel::SetModel(Handle<StepWithDrawalModel> model) {
    m_pModel = model;
    Refresh();
}

void WithdrawalGoldItemSubPanel::Refresh() {
    if (!m_pModel || !m_bCreated)
        return;
    Manifest.txtCashValue->SetText(AmountText(m_pModel->Withdraw()));
    Manifest.txtCostValue->SetText(ToText(m_pModel->Cost()));

    const int gold = GameState::Instance().Gold();
    // The first case that fits decides, so the order matters: done, earlier step still open, too
    // little gold, ready, and what remains is put down to the level. A step costing 500 for a
    // player with 300 gold and too low a level shows 300/500 first; the level line comes once the
    // gold suffices.
    if (m_pModel->IsDone()) {
        ShowFulfilledLine();
        ShowButton(Manifest.btnReceivedButton);
    } else if (!GameApp::GetModule<WithDrawModule>()->WithdrawStepPrevIsDone(m_pModel->GetId())) {
        ShowLine(Manifest.txtWithdrawalTps->Object());
        ShowButton(Manifest.btnReceiveGreyButton);
    } else if (gold < m_pModel->Cost()) {
        ShowGoldLine(gold);
        ShowButton(Manifest.btnGotoButton);
    } else if (m_pModel->IsCanWithDraw()) {
        ShowFulfilledLine();
        ShowButton(Manifest.btnReceiveButton);
    } else {
        ShowLevelLine(m_pModel->CurrentValue());
        ShowButton(Manifest.btnLevelButton);
    }
}

void WithdrawalGoldItemSubPanel::ShowLevelLine(int level) {
    const std::string format = GameEnv::GetValue(GameKeys::KEY_WITHDRAW_STEP_ITEM_LEVEL_TEXT_P2, "需要等级: {0}/{1}");
    Manifest.txtNeedlevel->SetText(Format(format, level, m_pModel->Level()));
    ShowLine(Manifest.txtNeedlevel->Object());
}

void WithdrawalGoldItemSubPanel::ShowGoldLine(int gold) {
    const std::string format = GameEnv::GetValue(GameKeys::KEY_WITHDRAW_STEP_ITEM_GOLD_TEXT_P2, "{0}/{1}");
    Manifest.txtAddPoint->SetText(Format(format, gold, m_pModel->Cost()));
    ShowLine(*Manifest.traGold);
}

// Shows a requirement as met. With a required level of 5, a player of level 12 reads 5/5. A step
// that needs no more than level 1 shows its cost on both sides, such as 500/500, since the gold
// held now may be less once the step is paid.
void WithdrawalGoldItemSubPanel::ShowFulfilledLine() {
    if (m_pModel->Level() > 1)
        ShowLevelLine(std::min(m_pModel->Level(), GameState::Instance().Level()));
    else
        ShowGoldLine(m_pModel->Cost());
}

void WithdrawalGoldItemSubPanel::ShowLine(const SceneObject& line) {
    // Compares addresses, so `line` has to be one of these three objects; with another one they
    // would all be hidden.
    for (SceneObject* each :
         {&Manifest.txtNeedlevel->Object(), &Manifest.txtWithdrawalTps->Object(), &*Manifest.traGold})
        each->SetActive(each == &line);
}

void WithdrawalGoldItemSubPanel::ShowButton(Handle<Button> button) {
    // Every button is set each time, so none is left over from an earlier state. A new button has
    // to join this list.
    const Handle<Button> buttons[] = {Manifest.btnReceivedButton, Manifest.btnReceiveButton, Manifest.btnGotoButton,
                                      Manifest.btnLevelButton, Manifest.btnReceiveGreyButton};
    for (const Handle<Button>& each : buttons)
        each->Object().SetActive(each == button);
}

void WithdrawalGoldItemSubPanel::OnShowTips() {
    CommonHintUtil::ShowTips(GameEnv::GetStringEx(GameKeys::KEY_WITHDRAW_STEP_ITEM_WITHDRAW_PREV));
}

void WithdrawalGoldItemSubPanel::OnWithdraw() {
    if (!m_pModel)
        return;
    WithDrawEvent(m_pModel->GetId(), static_cast<int>(EWithdrawKind::STEP));
    Events<WithDrawPageShowClickApplyEvent>::Fire({1, m_pModel->GetId(), m_pModel->Withdraw()});
}

void WithdrawalRedItemSubPanel::OnCreate() {
    Manifest.Init(Object());
    // Without a toggle the row still draws, but a click cannot select it.
    if (const Handle<Toggle> toggle = Object().Get<Toggle>())
        toggle->onValueChanged.Add({this, &WithdrawalRedItemSubPanel::OnValueChanged});
    m_bCreated = true;
    Refresh();
}

void WithdrawalRedItemSubPanel::SetModel(Handle<TypeWithDrawalModel> model) {
    m_pModel = model;
    Refresh();
}

void WithdrawalRedItemSubPanel::Refresh() {
    if (!m_pModel || !m_bCreated)
        return;
    const std::string format = GameEnv::GetValue(GameKeys::KEY_WITHDRAW_TYPE_ITEM_LEFT_TIMES_P1, "今日剩余{0}次");
    Manifest.txtCashNumber->SetText(AmountText(m_pModel->Withdraw()));
    // With a cap of 3 and 1 time used, the text gives 2 left.
    Manifest.txtLimitText->SetText(Format(format, m_pModel->DayCap() - m_pModel->WdTimes()));
    Manifest.imgFull->Object().SetActive(m_pModel->IsCanWithDraw());
}

void WithdrawalRedItemSubPanel::OnValueChanged(bool isOn) {
    // The toggle that goes off stays silent, so the panel hears only of the new choice.
    if (isOn)
        SelectEvent(m_pModel);
}

} // namespace qv
