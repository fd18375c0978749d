#pragma once

#include "cash/account/AdResultCode.h"
#include "core/time/Timer.h"
#include "progression/redpacket/RedpacketType.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class RedpacketModule;

struct SpecialRedpacketUIModel : IUIModel {
    RedpacketType redpacketType = RedpacketType::NewerRedpacket;
    std::string adLocation;
};

struct SpecialRedpacketUIPanelManifest : UIManifest {
    Control<SceneObject> transBuryredpacketview{this, "SpecialRedpacketView/BuryRedpacketView"};
    Control<SceneObject> transPassingredpacketview{this, "SpecialRedpacketView/PassingRedpacketView"};
    Control<SceneObject> transTimeappearredpacketview{this, "SpecialRedpacketView/TimeAppearRedpacketView"};
    /// Opens the packet for a video.
    Control<Button> btnOpen{this, "SpecialRedpacketView/Buttons/open"};
    Control<Button> btnClose{this, "SpecialRedpacketView/Buttons/close"};
    /// Opens the newcomer's packet, which is free.
    Control<Button> btnOpenAdv{this, "SpecialRedpacketView/Buttons/open_noadv"};
};

/// A closed red packet, to be opened or given up. The cash server pays for it and the cash account takes the payment;
/// this screen only hands the amount to the common reward screen. After a failure the packet stays for another try.
class SpecialRedpacketUIPanel final : public UIAnimView {
public:
    SpecialRedpacketUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAnimalHideBegin() override;
    void Init();
    void SetStateByType();
    void ShowCloseButton();

    void OpenRedpacket();
    void WatchRVCallBack(AdResultCode adResultCode, double revenue, double rewardMoney, double rewardTicket);
    void OpenNewerRedpacket();
    void GetRewardCallback(bool result, double rewardMoney, double rewardTicket);
    void ClickCloseSelf();
    void CountOpening() const;
    /// Lets the next timed packet come, if this is one.
    void EndTimedPacket() const;

    std::shared_ptr<SpecialRedpacketUIModel> mUIModel;
    Handle<RedpacketModule> redpacketModule;
    TimerHandle m_pCloseButtonTimer;
};

} // namespace qv
