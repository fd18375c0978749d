#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/canvas/Slider.h"
#include "ui/panels/UIManifest.h"
#include "ui/scroll/ScrollInterfaces.h"

namespace qv {

class ItemConfigLoader;
class JumpConfigModule;
class SuperMinerModel;

enum class ERewardGetState { Uncomplete, CanGet, HasGet };

struct SuperminerItemManifest : UIManifest {
    Control<Text> txtTitle{this, "Info/Title"};
    Control<Slider> sliderProgress{this, "Info/Progress"};
    Control<Text> txtProgressnumber{this, "Info/Progress/Progressnumber"};
    Control<Image> imgIcon{this, "Reward/Icon"};
    Control<Text> txtRewardText{this, "Reward/RewardText"};
    Control<Button> btnGoto{this, "Button/Goto"};
    Control<Button> btnReceive{this, "Button/Receive"};
    Control<Button> btnGotoadv{this, "Button/Gotoadv"};
    Control<SceneObject> traReceived{this, "Button/Received"};
};

/// A task or a milestone on the super-miner screen, with the one button that fits its state. Its data is a
/// `Handle<SuperMinerModel>`.
class SuperminerItem final : public Component, public IRecyclable, public IScrollCell {
public:
    void OnRecycle() override {}
    Handle<SceneObject> GetTransform() override { return &Object(); }
    void SetData(const std::any& data) override;
    std::any GetData() const override { return taskModel; }

    void InitItem();
    /// `goTo` runs before the task's jump link; without it the go button does nothing.
    void SetClickBtn(Delegate<void(int taskId)> getReward, Action goTo);
    void Recycle();

    SuperminerItemManifest Manifest;

private:
    void OnCreate() override;

    void ShowTitle();
    void ShowReward();
    void ShowButtons();

    void OnReceiveClick();
    void OnGotoClick();
    void OnClickWatchRV();

    Handle<SuperMinerModel> taskModel;
    ERewardGetState getState = ERewardGetState::Uncomplete;
    Delegate<void(int taskId)> getRewardDone;
    Action gotoDone;
    const ItemConfigLoader* configLoader = nullptr;
    Handle<JumpConfigModule> jumpPanelModule;
};

} // namespace qv
