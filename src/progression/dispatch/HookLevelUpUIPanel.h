#pragma once

#include "engine/canvas/Layout.h"
#include "progression/dispatch/HookModule.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct HooklevelupItemManifest : UIManifest {
    Control<Text> txtOldlevel{this, "Area/Oldlevel"};
    Control<Text> txtNewlevel{this, "Area/Newlevel"};
    Control<Text> txtOldreward{this, "Reward/Oldreward"};
    Control<Image> imgOldrewardimage{this, "Reward/OldRewardImage"};
    Control<Text> txtOldrewardtext{this, "Reward/OldRewardText"};
    Control<Image> imgNewrewardimage{this, "Reward/NewRewardImage"};
    Control<Text> txtNewrewardtext{this, "Reward/NewRewardText"};
};

/// One row of the level-up notice: an area's old level and reward beside its new ones.
class HooklevelupItem final : public Component {
public:
    void SetLevelUpInfo(const HookLevelUpInfo& info);

    HooklevelupItemManifest Manifest;

private:
    void OnCreate() override;

    Handle<HookModule> m_pHookModule;
};

struct HookLevelUpUIPanelManifest : UIManifest {
    Control<Button> btnClosebutton{this, "LevelupView/Bg/CloseButton"};
    Control<GridLayout> gridContent{this, "LevelupView/Bg/Scroll View/Viewport/Content"};
    Control<Button> btnOkbutton{this, "LevelupView/Bg/OkButton"};
};

/// Tells which dispatch areas have risen in level, over a native ad. Its template holds a row for every area.
class HookLevelUpUIPanel final : public UIAnimView {
public:
    void SetInfos(const std::vector<HookLevelUpInfo>& infos);

    HookLevelUpUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnAnimalShowEnd() override;
    void OnAnimalHideBegin() override;
};

} // namespace qv
