#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/panels/UIManifest.h"

#include <map>

namespace qv {

class GoldDoubleUIPanel;
class LevelCollectItemModel;
class LevelMap;
class LevelModule;
class MachineController;
class RewardItemModule;
struct CollectBuryItemEvent;
struct EnterSceneMapEvent;
struct LevelAutoForwardEvent;
struct LevelCleanupEvent;
struct LevelDepthMoveEndEvent;
struct LevelTargetCompletedEvent;

struct LevelTargetViewManifest : UIManifest {
    Control<Image> imgBoard{this, "."};
    Control<SceneObject> levelTargetGrid{this, "grid"};
    Control<Text> txtTitle{this, "title"};
    Control<SceneObject> redtra{this, "title/redpoint"};
    Control<Image> imgGoldIcon{this, "grid/gold/icon"};
    Control<Text> txtGold{this, "grid/gold/Text"};
    Control<SceneObject> transMark{this, "duigou"};
    Control<Button> btnyse{this, "GoBtn/yes"};
    Control<Button> btnno{this, "GoBtn/no"};
    Control<SkeletonGraphic> hand{this, "GoBtn/hand"};
};

/// The HUD's board with the level's gold and its target, and then the way to the next depth. It runs the end of a
/// level: the offer to double the gold, the gold's flight to the HUD, the move on and the claim of the experience.
/// Between two levels it waits beyond the right edge of the screen.
class LevelTargetView final : public Component {
public:
    void NextLevelClick();

    LevelTargetViewManifest Manifest;

private:
    void OnCreate() override;
    void OnFirstFrame() override { PlayMachineIdle(); }
    void OnFrame() override;
    void OnDestroy() override;

    void OnCollectBuryItemEventCallback(const CollectBuryItemEvent&) { SetGoldTarget(); }
    void OnEnterSceneMapEvent(const EnterSceneMapEvent&);
    void OnLevelAutoForwardEvent(const LevelAutoForwardEvent&) { ResetState(); }
    void OnLevelTargetComplete(const LevelTargetCompletedEvent&);
    void OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent&);
    void OnLevelCleanBuriedItem(const LevelCleanupEvent&);

    std::shared_ptr<LevelMap> CurrentMap() const;
    void InitLevelMap();
    void EnableState() { ShowState(true); }
    void ResetState() { ShowState(false); }
    void ShowState(bool completed);
    void SetGoldTarget();
    void SlideIn();

    /// Showing with `isfrist` waits first. Hiding a visible hand with `addtimer` lets it come back.
    void ShowOrHideHind(bool show, bool addtimer, bool isfrist);
    /// Hides the hand and stops its timer.
    void ResetHind(bool suppress);

    void DoForwardLevel();
    bool DrawDoubleOffer() const;
    void OnDoubleOfferOpened(Handle<GoldDoubleUIPanel> offer, int gold);
    void GainGoldPresent(int gold);
    void LeaveLevel(int finishedLevel);
    static void AddExp(int finishedLevel);

    void PlayMachineIdle();
    void PauseGrab(bool pause);

    /// The grid's first row: the gold.
    Handle<SceneObject> gridItem;
    /// Rows of the extra targets by `bury_id`. The board shows the gold alone, so these stay empty.
    std::map<int, Handle<SceneObject>> targetTrans;
    std::map<int, std::shared_ptr<LevelCollectItemModel>> targets;
    Handle<LevelModule> levelModule;
    /// Null before the first level has been entered.
    std::shared_ptr<LevelMap> levelMap;
    /// The targets are met, and the button leads on.
    bool limitEnterNextLevel = false;
    Handle<RewardItemModule> m_rewardItemModule;
    /// The world x at which it waits out of view, and the one at which it shows.
    float m_targetx = 0;
    float m_startx = 0;
    /// The hint hand, on "GoBtn/hand".
    Handle<SkeletonGraphic> m_skeletonGraphic;
    /// The seconds that the hand has waited; they count while `m_starttime` is set.
    float m_timer = 0;
    /// The seconds that it waits before it shows.
    static constexpr float m_totaltime = 4;
    bool m_starttime = false;
    /// The hand is suppressed.
    bool m_completebtnclick = true;
    Handle<MachineController> m_machineController;
    bool m_bOfferLoading = false;
    /// This level's gold has been paid.
    bool m_bGranted = false;
};

} // namespace qv
