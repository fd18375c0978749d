/*
 * Declares the level card: a manifest that binds its controls by path, and a panel that fills and
 * handles them. The level event and the buttons for closing and tips need no more than the
 * one-line handlers here.
 */
#pragma once

#include "engine/canvas/Slider.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class PlayerLevelModule;
struct DataLeveChangedEvent;

// The paths are resolved from the panel's root object, so a node that is moved or renamed in the
// prefab has to be changed here too.
struct MainLevelUIPanelManifest : UIManifest {
    Control<Button> btnCloseButton{this, "LevelupView/Bg/CloseButton"};
    Control<Image> imgPlayerIcon{this, "LevelupView/Bg/PlayerIcon"};
    Control<Text> txtLevelText{this, "LevelupView/Bg/LevelText"};
    Control<Text> txtIdText{this, "LevelupView/Bg/IdText"};
    Control<Text> txtLevelText2{this, "LevelupView/Bg/NextLevel/LevelText2"};
    Control<Slider> sliSlider{this, "LevelupView/Bg/NextLevel/Slider/Slider"};
    Control<Button> btnTipsButton{this, "LevelupView/Bg/NextLevel/TipsButton"};
    Control<Image> imgRewardIcon{this, "LevelupView/Bg/NextLevel/RewardIcon"};
    Control<Text> txtRewardText{this, "LevelupView/Bg/NextLevel/RewardText"};
    Control<SceneObject> traTips{this, "LevelupView/Bg/Tips"};
    // A child of the tips, so it comes and goes with them; a tap on it closes them.
    Control<Button> btnClickmask{this, "LevelupView/Bg/Tips/clickmask"};
    Control<Button> btnShareButton{this, "LevelupView/Bg/ShareButton"};
};

/// The player's card: the level, the account's id, and the way to the next level with what it pays.
class MainLevelUIPanel final : public UIAnimView {
public:
    MainLevelUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnAnimalHideBegin() override;

    // The event only says when to redraw; the values are read afresh.
    void OnDataLeveChangedEvent(const DataLeveChangedEvent&) { FillLevelInfo(); }
    void FillLevelInfo();
    void CloseClick() { CloseSelf(); }
    void ShareClick();
    void TipsClick() { Manifest.traTips->SetActive(true); }
    void CloseTipsClick() { Manifest.traTips->SetActive(false); }

    // Set in `OnCreate`, before `FillLevelInfo` needs it.
    Handle<PlayerLevelModule> playerLevelModule;
};

} // namespace qv
