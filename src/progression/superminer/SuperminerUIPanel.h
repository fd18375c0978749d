#pragma once

#include "core/pools/SceneObjectPools.h"
#include "progression/superminer/SuperMinerDayBtnView.h"
#include "progression/superminer/SuperminerItem.h"
#include "ui/panels/UIAnimView.h"
#include "ui/scroll/InfiniteScrollView.h"

#include <optional>

namespace qv {

struct SuperMinerPointsChangedEvent;
struct SuperMinerTaskCompletedEvent;
struct SuperMinerTaskProgressChanged;

class SuperMinerModule;

struct SuperminerUIPanelManifest : UIManifest {
    Control<InfiniteScrollView> scrollView{this, "SuperminerView/Bg/Scroll View"};
    Control<GridLayout> layoutGroup{this, "SuperminerView/Bg/Scroll View/Viewport/Grid"};
    Control<SceneObject> itemRoot{this, "SuperminerView/Bg/Scroll View/Viewport/Grid"};
    Control<SceneObject> dayBtnRoot{this, "SuperminerView/Bg/StageGrid"};
    Control<Button> closeBtn{this, "SuperminerView/Bg/CloseButton"};
    Control<SuperminerItem> totalPointTask1{this, "SuperminerView/Bg/Titleimage/Left"};
    Control<SuperminerItem> totalPointTask2{this, "SuperminerView/Bg/Titleimage/Middle"};
    Control<SuperminerItem> totalPointTask3{this, "SuperminerView/Bg/Titleimage/Right"};
    Control<Text> trainPoint{this, "SuperminerView/Bg/Titleimage/Train/Trainpoint"};
};

/// The seven-day track: the training points and three milestones, a tab for each day, and the chosen day's tasks. It
/// opens on the last open day.
class SuperminerUIPanel final : public UIAnimView, public IScrollCellProvider, public ILayoutDataProvider {
public:
    ScrollCell CreateCell(int nIndex) override;
    void ReleaseCell(ScrollCell cell) override;

    int GetDataCount() const override { return static_cast<int>(superMinerModels.size()); }
    std::any GetData(int nIndex) const override;
    Vec2 MeasureDataSize(int /*nIndex*/) const override { return Manifest.layoutGroup->CellSize(); }
    void SetNotify(LayoutNotify notify) override { m_pNotify = notify; }

    SuperminerUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;

    void LockDays();
    /// Unlocks the tabs up to the open day, and shows everything as it now is.
    void Refresh();
    void ShowMilestones();
    void OnSuperMinerTaskProgressChanged(const SuperMinerTaskProgressChanged&) { Refresh(); }
    void OnSuperMinerTaskCompleted(const SuperMinerTaskCompletedEvent&) { Refresh(); }
    /// The training-point text follows the total.
    void OnSuperMinerPointsChanged(const SuperMinerPointsChangedEvent&) { Refresh(); }

    void SelectDay(int day);
    void ShowLockedTip(int day);
    void GetRewardByTaskId(int taskId);

    LayoutNotify m_pNotify;
    /// The unlocked tabs, from day 1 on.
    std::vector<Handle<SuperMinerDayBtnView>> superMinerDayBtns;
    /// The tasks in the list.
    std::vector<Handle<SuperMinerModel>> superMinerModels;
    Handle<SuperMinerModule> superMinerMoudle;
    std::optional<SceneObjectPoolsEx<SuperminerItem>> m_TaskItemPool;
    /// The last open day, which need not be the chosen one.
    int curDay = 0;
};

} // namespace qv
