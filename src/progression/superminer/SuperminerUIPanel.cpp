/*
 * Runs the super-miner screen: day tabs on top of a scrolling task list, plus three fixed
 * milestone rows. OnStart locks all tabs, lets Refresh open those that SuperMinerModule allows,
 * and selects the last open day. Later receipts come back through Refresh, which updates points,
 * red points and rows but leaves the selected day alone. The panel is both cell and data provider
 * of the scroll view, and takes its rows from a pool.
 */
#include "progression/superminer/SuperminerUIPanel.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/GameEnv.h"
#include "data/resources/ResHelper.h"
#include "data/state/GameState.h"
#include "data/tables/GameKeys.h"
#include "events/AnalyticsEvents.h"
#include "events/ProgressionEvents.h"
#include "progression/superminer/SuperMinerModule.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {

void SuperminerUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.closeBtn->onClick.Add({this, &UIBase::CloseSelf});
    superMinerMoudle = GameApp::GetModule<SuperMinerModule>();
    // Has to exist before the scroll view asks for cells through CreateCell.
    m_TaskItemPool.emplace(ResHelper::LoadAsset<SceneObject>("UIprefabs/SuperminerItem"), Manifest.itemRoot, false,
                           SceneObjectPools::kUnlimited, 0);
}

void SuperminerUIPanel::OnStart() {
    UIAnimView::OnStart();
    Manifest.scrollView->SetCellProvider(this);
    Manifest.scrollView->SetDataProvider(this);
    // The order matters: Refresh opens only tabs that are locked, and it sets the curDay that
    // SelectDay then uses.
    LockDays();
    Refresh();
    SelectDay(curDay);
    Events<SuperMinerShowEvent>::Fire();
}

void SuperminerUIPanel::OnRegister() {
    Events<SuperMinerTaskProgressChanged>::Register({this, &SuperminerUIPanel::OnSuperMinerTaskProgressChanged});
    Events<SuperMinerTaskCompletedEvent>::Register({this, &SuperminerUIPanel::OnSuperMinerTaskCompleted});
    Events<SuperMinerPointsChangedEvent>::Register({this, &SuperminerUIPanel::OnSuperMinerPointsChanged});
}

void SuperminerUIPanel::OnUnRegister() {
    // Has to name the same three events as OnRegister, since those delegates point at this panel.
    Events<SuperMinerTaskProgressChanged>::Unregister({this, &SuperminerUIPanel::OnSuperMinerTaskProgressChanged});
    Events<SuperMinerTaskCompletedEvent>::Unregister({this, &SuperminerUIPanel::OnSuperMinerTaskCompleted});
    Events<SuperMinerPointsChangedEvent>::Unregister({this, &SuperminerUIPanel::OnSuperMinerPointsChanged});
}

ScrollCell SuperminerUIPanel::CreateCell(int /*nIndex*/) {
    const Handle<SuperminerItem> row = m_TaskItemPool->Create();
    // The go button closes this panel first, and the row then follows its jump link.
    row->SetClickBtn({this, &SuperminerUIPanel::GetRewardByTaskId}, {this, &UIBase::CloseSelf});
    return row;
}

void SuperminerUIPanel::ReleaseCell(ScrollCell cell) {
    m_TaskItemPool->Destroy(cell.As<SuperminerItem>());
}

std::any SuperminerUIPanel::GetData(int nIndex) const {
    // The value holds exactly the handle type that SuperminerItem::SetData casts to. An index out
    // of range gives an empty value, which the row ignores.
    return nIndex >= 0 && nIndex < GetDataCount() ? superMinerModels[static_cast<size_t>(nIndex)] : std::any();
}

void SuperminerUIPanel::LockDays() {
    superMinerDayBtns.clear();
    // A tab's day is its place among the children, counted from 1, so their order in the scene
    // matters.
    for (int day = 1; const auto& child : Manifest.dayBtnRoot->Children()) {
        const Handle<SuperMinerDayBtnView> tab = child->Get<SuperMinerDayBtnView>();
        tab->Init(EToggleBtnState::locked, day++);
        tab->SetRedPoint(false);
        tab->SetBtnClick({this, &SuperminerUIPanel::ShowLockedTip});
    }
}

void SuperminerUIPanel::Refresh() {
    curDay = superMinerMoudle->GetCurOpenDay();
    for (int day = 1; day <= curDay; ++day) {
        const Handle<SuperMinerDayBtnView> tab = Manifest.dayBtnRoot->Child(day - 1)->Get<SuperMinerDayBtnView>();
        // Only a locked tab is opened and listed, so a repeated Refresh neither adds it twice nor
        // resets the selected one. Days open in order, which keeps day n at index n - 1 of
        // superMinerDayBtns.
        if (tab->State() == EToggleBtnState::locked) {
            tab->SetState(EToggleBtnState::normal);
            tab->SetBtnClick({this, &SuperminerUIPanel::SelectDay});
            superMinerDayBtns.push_back(tab);
        }
        tab->SetRedPoint(superMinerMoudle->DayRewardsCanGet(day));
    }
    Manifest.trainPoint->SetText(
        Format(GameEnv::GetString(GameKeys::KEY_SUPERMINER_TRAIN_POINT), GameState::Instance().SuperMinerPoints()));
    ShowMilestones();
    Manifest.scrollView->RefreshData();
}

void SuperminerUIPanel::ShowMilestones() {
    const SuperMinerModule::Tasks& milestones = superMinerMoudle->GetTaskModelsByDays(SuperMinerModule::kMilestoneDay);
    const Handle<SuperminerItem> rows[] = {Manifest.totalPointTask1, Manifest.totalPointTask2,
                                           Manifest.totalPointTask3};
    for (size_t index = 0; const Handle<SuperminerItem>& row : rows) {
        // at() throws if the table has fewer than three milestones; further ones are not shown.
        row->SetData(milestones.at(index++));
        row->SetClickBtn({this, &SuperminerUIPanel::GetRewardByTaskId}, {});
    }
}

void SuperminerUIPanel::SelectDay(int day) {
    // The list holds the open tabs only, so locked ones keep their look.
    for (int tabDay = 1; const Handle<SuperMinerDayBtnView>& tab : superMinerDayBtns)
        tab->SetState(tabDay++ == day ? EToggleBtnState::selected : EToggleBtnState::normal);
    superMinerModels = superMinerMoudle->GetTaskModelsByDays(day);
    Manifest.scrollView->Init();
}

void SuperminerUIPanel::ShowLockedTip(int day) {
    // The tip names the day up to which all tasks must be received. With 4 days open by login,
    // tapping day 7 names day 5, as 5 + 2 = 7. There is no tip if logins have opened the day since
    // the last Refresh.
    if (day > SuperMinerModule::GetLoginOpenDay()) {
        CommonHintUtil::ShowTips(
            Format(GameEnv::GetString(GameKeys::KEY_SUPERMINER_TIPS_LOCK), day - SuperMinerModule::kDaysAhead));
    }
}

void SuperminerUIPanel::GetRewardByTaskId(int taskId) {
    // Refresh runs once the task is marked received, which may be after a server answer, so
    // nothing is redrawn here.
    superMinerMoudle->GetReward(taskId, {this, &SuperminerUIPanel::Refresh});
}

} // namespace qv
