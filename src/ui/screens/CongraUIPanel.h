#pragma once

#include "core/pools/SceneObjectPools.h"
#include "engine/canvas/Layout.h"
#include "ui/panels/UIAnimView.h"
#include "ui/screens/CongraUIModel.h"
#include "ui/screens/CongratulationsItem.h"

#include <optional>

namespace qv {

class WithDrawModule;
struct CashPointChangedEvent;
struct DataGoldChangedEvent;
struct WithDrawalStateChangeEvent;

struct CongraUIPanelManifest : UIManifest {
    Control<GridLayout> gridRewards{this, "CongratulationView/Bg/Rewards"};
    Control<Button> btnConfirmButton{this, "CongratulationView/Bg/Button/ConfirmButton"};
    Control<Button> btnUseButton{this, "CongratulationView/Bg/Button/UseButton"};
    Control<SceneObject> traGold{this, "CongratulationView/WithDrawal/Gold"};
    Control<Text> txtGoldTitle{this, "CongratulationView/WithDrawal/Gold/GoldTitle"};
    Control<Text> txtGoldnum{this, "CongratulationView/WithDrawal/Gold/Goldnum"};
    Control<Button> btnGoldButton{this, "CongratulationView/WithDrawal/Gold/GoldButton"};
    Control<Text> txtGoldBtnText{this, "CongratulationView/WithDrawal/Gold/GoldButton/GoldBtnText"};
    Control<SceneObject> traGoldpoint{this, "CongratulationView/WithDrawal/Gold/GoldButton/Goldpoint"};
    Control<SceneObject> traRed{this, "CongratulationView/WithDrawal/Red"};
    Control<Text> txtRedTitle{this, "CongratulationView/WithDrawal/Red/RedTitle"};
    Control<Text> txtRednum{this, "CongratulationView/WithDrawal/Red/Rednum"};
    Control<Button> btnRedButton{this, "CongratulationView/WithDrawal/Red/RedButton"};
    Control<Text> txtRedBtnText{this, "CongratulationView/WithDrawal/Red/RedButton/RedBtnText"};
    Control<SceneObject> traRedpoint{this, "CongratulationView/WithDrawal/Red/RedButton/Redpoint"};
};

/// The common reward screen: shows the rewards that a feature has prepared, and grants them by whichever button the
/// player leaves. Only the first button of an opening acts. Ask `CongraUIModule` for it.
class CongraUIPanel final : public UIAnimView {
public:
    void OnClickGetReward();
    void OnClickUseBtn();
    void OnClickWithdrawalGold() { LeaveForWithdrawal(false); }
    void OnClickWithdrawalRed() { LeaveForWithdrawal(true); }

    CongraUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnAnimalHideBegin() override;
    void OnAnimalHideEnd() override;

    void SetRewardItems();
    /// Also while the screen is up, since a withdrawal screen may open over it and spend the balance.
    void SetCoinAndRedpacketWithdraw();
    void OnGoldChanged(const DataGoldChangedEvent&) { SetCoinAndRedpacketWithdraw(); }
    void OnCashPointChanged(const CashPointChangedEvent&) { SetCoinAndRedpacketWithdraw(); }
    void OnWithdrawalStateChanged(const WithDrawalStateChangeEvent&) { SetCoinAndRedpacketWithdraw(); }
    void RecycleItems();

    /// True once an opening.
    bool TakeAnswer() { return !std::exchange(m_bAnswered, true); }
    void CountRedpacket();
    /// Posts the rewards and closes the screen.
    void PostReward();
    void LeaveForWithdrawal(bool redLabel);

    std::vector<Handle<CongratulationsItem>> items;
    /// Null while the screen is closed.
    std::shared_ptr<CongraUIModel> uiModel;
    Handle<SceneObject> rewardTemplate;
    Handle<WithDrawModule> withDrawModule;
    std::optional<SceneObjectPoolsEx<CongratulationsItem>> mPoolEx;
    bool hasRedpacket = false;
    bool hasCoin = false;
    bool m_bAnswered = false;
};

} // namespace qv
