#pragma once

#include "cash/account/AdResultCode.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class PlayerLevelModule;
struct ItemConfig;

struct MainLevelUpUIPanelManifest : UIManifest {
    Control<Button> btnReceiveButton{this, "LevelupView/Bg/ReceiveButton"};
    Control<Button> btnShowAdButton{this, "LevelupView/Bg/ShowAdButton"};
    Control<Image> imgAdvImage{this, "LevelupView/Bg/ShowAdButton/Layout/AdvImage"};
    Control<Text> txtOldLevel{this, "LevelupView/Bg/OldLevel"};
    Control<Text> txtNewLevel{this, "LevelupView/Bg/NewLevel"};
    Control<Image> imgReward{this, "LevelupView/Bg/Reward"};
};

/// Celebrates a new level, and offers its reward as it is or doubled for a video. What is paid goes by the player's
/// level at the tap, not by the one shown.
class MainLevelUpUIPanel final : public UIAnimView {
public:
    void SetLevelUpInfo(int origionlevel, int curlevel);

    MainLevelUpUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAnimalHideBegin() override;

    void AcceptClick();
    void DoubleAcceptClick();
    void WatchAdCallback(AdResultCode result, double revenue, double rewardMoney, double rewardTicket);

    Handle<PlayerLevelModule> m_playerLevelModule;
    std::shared_ptr<const ItemConfig> m_itemConfig;
};

} // namespace qv
