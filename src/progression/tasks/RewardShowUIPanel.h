#pragma once

#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class ItemConfigLoader;
class TaskModule;

struct RewardShowUIPanelManifest : UIManifest {
    Control<Image> imgLeftimg{this, "RewardView/Bg/Left/leftimg"};
    Control<Text> txtLefttext{this, "RewardView/Bg/Left/lefttext"};
    Control<Image> imgRightimg{this, "RewardView/Bg/Right/rightimg"};
    Control<Text> txtRighttext{this, "RewardView/Bg/Right/righttext"};
    Control<Text> txtExplain{this, "RewardView/Bg/explain"};
    Control<Button> btnReceiveButton{this, "RewardView/Bg/BtnGroup/ReceiveButton"};
    Control<Button> btnGoButton{this, "RewardView/Bg/BtnGroup/GoButton"};
    Control<Button> btnCloseButton{this, "RewardView/Bg/CloseButton"};
};

/// A preview of what the task screen's header may pay, with a way to the lottery, where its tickets are spent. It
/// grants nothing.
class RewardShowUIPanel final : public UIAnimView {
public:
    RewardShowUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAnimalHideBegin() override;

    void SetRewardShowInfo();
    void OnCloseClick() { CloseSelf(); }
    void OnAcceptClick() { CloseSelf(); }
    void OnGotoClick();

    Handle<TaskModule> m_taskModule;
    const ItemConfigLoader* m_itemConfigLoader = nullptr;
};

} // namespace qv
