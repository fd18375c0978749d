#pragma once

#include "cash/account/AdResultCode.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class LevelCfgLoader;
class LevelModule;

struct DamageUIPanelManifest : UIManifest {
    Control<Button> btnShowAdButton{this, "DamageView/Bg/ShowAdButton"};
    Control<Image> imgAdvImage{this, "DamageView/Bg/ShowAdButton/Layout/AdvImage"};
    Control<Button> btnCloseButton{this, "DamageView/Bg/CloseButton"};
};

/// Offers a machine without energy a repair for a video, after which the refused throw goes on. Closing the screen
/// gives that throw up.
class DamageUIPanel final : public UIAnimView {
public:
    /// What runs after the repair, once. It replaces an earlier one.
    void SetCallback(Action continuation) { action = std::move(continuation); }
    void WatchAdCallback(AdResultCode result, double revenue, double rewardMoney, double rewardTicket);

    DamageUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAnimalHideBegin() override;

    void WatchAdClick();
    void CloseClick();

    Action action;
    Handle<LevelModule> levelModule;
    const LevelCfgLoader* levelCfgLoader = nullptr;
};

} // namespace qv
