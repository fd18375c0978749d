#pragma once

#include "cash/account/AdResultCode.h"
#include "progression/dispatch/HookModule.h"
#include "ui/panels/UIManifest.h"

namespace qv {

inline EnumNames<HookType> NamesOf(HookType) {
    using enum HookType;
    return {{"goldsmelt", GOLDSMELT},
            {"diamondincise", DIAMONDINCISE},
            {"historyclear", HISTORYCLEAR},
            {"areaprobe", AREAPROBE}};
}

struct HookItemManifest : UIManifest {
    Control<Text> txtTitle{this, "Title"};
    Control<Text> txtTime{this, "Reward/Time"};
    Control<Image> imgIcon{this, "Reward/Icon"};
    Control<Text> txtRewardnumber{this, "Reward/Rewardnumber"};
    Control<Text> txtTimes{this, "Dailylimit/Times"};
    Control<Text> txtText{this, "Nextlevel/Reward/Text"};
    Control<Image> imgImage1{this, "Nextlevel/Reward/Image1"};
    Control<Text> txtNumber{this, "Nextlevel/Reward/Number"};
    Control<Text> txtUplevel{this, "Nextlevel/UpLevel"};
    Control<Image> imgImage2{this, "Nextlevel/UpButton/Image2"};
    Control<Text> txtCost{this, "Nextlevel/UpButton/Cost"};
    Control<Button> btnHookbutton{this, "Button/HookButton"};
    Control<Button> btnRewardbutton{this, "Button/RewardButton"};
    Control<Button> btnSpeedbutton{this, "Button/SpeedButton"};
    Control<Image> imgadvImage{this, "Button/SpeedButton/Layout/advImage"};
    Control<Image> imgFull{this, "Full"};
    Control<Text> txtLefttime{this, "Button/SpeedButton/lefttime"};
};

/// One area of the dispatch screen, with its one button: dispatch, speed up or collect. It counts the area's time while
/// it is shown, and hands that back to the module when it is hidden.
class HookView final : public Component, private IHookModelChange {
public:
    static void Fields(auto&& field) { field("hookType", &HookView::hookType); }

    /// At every start of the screen.
    void Init();
    /// Takes seconds off a running dispatch. A video's answer can come late, so it does nothing to any other.
    void SpeedUp(int reducetime);

    HookItemManifest Manifest;
    HookType hookType = HookType::GOLDSMELT;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HookBtnStateChange(HookBtnState hookBtnState) override;
    void HookLevelChange(int) override { SetItemLevel(); }
    void HookCountChange(int hookcount) override;

    void DispatchClick();
    void AddSpeedClick();
    void AcceptClick();
    void WatchAdCallback(AdResultCode result, double revenue, double rewardMoney, double rewardTicket);
    void OnDataGameRemainTimeChangeEvent(const DataGameRemainTimeChangeEvent& event);

    void InitItemInfo();
    void CheckUpgrade();
    void SetItemLevel();
    void SetItemBtn(HookBtnState state);

    /// Replaces the area's timers with one that starts from the saved dispatch, if that is still running.
    void RestartTiming();
    void StopTiming();
    void ShowTime();
    void SetTimeLeft(int64_t seconds);

    int Area() const { return static_cast<int>(hookType); }

    Handle<HookModule> m_pHookModule;
    std::shared_ptr<HookModel> m_pHookModel;
    const ItemConfigLoader* m_itemconfigloader = nullptr;
    /// The seconds left as this view counts them; 0 unless the area is running.
    int64_t m_nOffectTime = 0;
};

} // namespace qv
