#pragma once

#include "cash/account/AdResultCode.h"
#include "core/pools/SceneObjectPools.h"
#include "core/time/Timer.h"
#include "data/tables/DrwaConfigLoader.h"
#include "engine/canvas/Layout.h"
#include "progression/lottery/DrwaItem.h"
#include "progression/lottery/LotteryModule.h"
#include "ui/panels/UIAnimView.h"

#include <optional>

namespace qv {

class ItemConfigLoader;
class WithDrawModule;

struct DrwaUIPanelManifest : UIManifest {
    Control<Image> imgTitle{this, "DrwaView/Bg/Title"};
    Control<Text> txtTitletext{this, "DrwaView/Bg/Title/titletext"};
    Control<Button> btnCloseButton{this, "DrwaView/Bg/CloseButton"};
    Control<GridLayout> gridGrid{this, "DrwaView/Bg/Bg2/Bg3/Grid"};
    Control<Text> txtJackpotValve{this, "DrwaView/Bg/Bg2/Bg3/JackpotValve"};
    Control<Text> txtCurrentValve{this, "DrwaView/Bg/Bg2/CurrentValve"};
    Control<Button> btnLeftButton{this, "DrwaView/Bg/LeftButton"};
    Control<Text> txtText{this, "DrwaView/Bg/LeftButton/Text"};
    Control<Image> imgRedpoint1{this, "DrwaView/Bg/LeftButton/Redpoint1"};
    Control<Button> btnRightButton{this, "DrwaView/Bg/RightButton"};
    Control<Text> txtText1{this, "DrwaView/Bg/RightButton/Text1"};
    Control<Image> imgRedpoint2{this, "DrwaView/Bg/RightButton/Redpoint2"};
    Control<Button> btnRedDrwaButton{this, "DrwaView/Bg/RedDrwaButton"};
    Control<Image> imgAdvImage{this, "DrwaView/Bg/RedDrwaButton/Layout/AdvImage"};
    Control<Text> txtAdvLimitText{this, "DrwaView/Bg/RedDrwaButton/AdvLimitText"};
    Control<SceneObject> traCashLimit{this, "DrwaView/Bg/RedDrwaButton/CashLimit"};
    Control<Text> txtCashLimitText{this, "DrwaView/Bg/RedDrwaButton/CashLimit/CashLimitText"};
    Control<Image> imgRedIcon{this, "DrwaView/Bg/RedDrwaButton/RedIcon"};
    Control<Button> btnNextButton_1{this, "DrwaView/Bg/NextButton_1"};
    Control<Button> btnNextButton_2{this, "DrwaView/Bg/NextButton_2"};
    Control<GridLayout> gridGrid1{this, "DrwaView/Probability/Bg/Grid1"};
};

/// The lottery screen, which shows one area at a time. A draw picks its prize at once, runs a light over the cells
/// until it rests on that prize, and is then charged and paid.
///
/// A running draw always belongs to the area on view. Whatever would take that away (closing, starting afresh, the
/// answer to an earlier video) settles the draw first, so it is never lost, repeated or paid by the other area's rules.
class DrwaUIPanel final : public UIAnimView {
public:
    void OnCloseClick() { CloseSelf(); }
    /// From the gold area to the gold withdrawal; from the cash area back to the gold area.
    void OnGoldBtnClick();
    void OnCashBtnClick();
    void OnLotteryClick();
    /// A video buys a gold draw, wherever the player has gone since asking for it.
    void WatchAdCallback(AdResultCode adResultCode, double af_revnue, double rewardMoney, double rewardTicket);

    DrwaUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool ShowsGold() const { return m_leftgotocash; }
    /// Of the area on view, in the order of the cells.
    const CfgList<DrwaConfig>& Prizes() const { return ShowsGold() ? *m_golds : *m_cashs; }
    /// The cells of the area on view, one for each of `Prizes`.
    std::vector<Handle<DrwaItem>>& Cells() { return ShowsGold() ? m_goldItems : m_cashItems; }

    void SwitchTo(LotteryType type);
    void SetGoldAreaInfo() { SetAreaInfo(LotteryType::Gold); }
    void SetCashAreaInfo() { SetAreaInfo(LotteryType::Cash); }
    void SetAreaInfo(LotteryType type);
    void SetPrizeInfo();
    void SetGoldAndCashBtns(bool flag);
    void SetLotteryRedPoint(bool flag);
    void SetLotterBtnState();
    void SetJackpotVlaue();

    /// The tip that says why the area on view allows no draw now; none when it does.
    std::optional<std::string> Refusal() const;
    void RequestVideo();
    void DoLottery();
    void DoLotteryAnim(size_t lastindex);
    /// Charges and pays the running draw, if there is one.
    void DoLotterAnimEnd();

    Handle<LotteryModule> m_lotteryModule;
    Handle<WithDrawModule> m_withdrawModule;
    const DrwaConfigLoader* m_drawConfigLoader = nullptr;
    const ItemConfigLoader* m_itemConfigLoader = nullptr;
    /// The prizes of each area, as the table lists them.
    const CfgList<DrwaConfig>* m_golds = nullptr;
    const CfgList<DrwaConfig>* m_cashs = nullptr;
    std::optional<SceneObjectPoolsEx<DrwaItem>> m_drwaitemsPool;
    std::optional<SceneObjectPoolsEx<DrwaProItem>> m_probitemsPool;
    std::vector<Handle<DrwaItem>> m_goldItems;
    std::vector<Handle<DrwaItem>> m_cashItems;
    LotteryType m_lotteryType = LotteryType::Gold;
    /// The gold area is on view, and the left button leads to the gold withdrawal.
    bool m_leftgotocash = true;
    TimerHandle m_Timer;

    /// The light makes this many full rounds in this many seconds, and goes on to the prize at the same pace.
    static constexpr size_t m_loops = 4;
    static constexpr float m_totaltime = 1.5f;
    /// The pace of the light's clock.
    static constexpr float m_speed = 1;

    // The running draw.

    bool m_runing = false;
    CfgPtr<DrwaConfig> m_lotteryDrwaConfig;
    int m_serverMoney = 0;    ///< The cash points granted for its video.
    size_t m_index = 0;       ///< The lit cell.
    size_t m_totalcounts = 0; ///< The light's steps in all,
    size_t m_tempcounts = 0;  ///< and so far.
    float m_averagetime = 0;  ///< Seconds for a step,
    float m_timer = 0;        ///< and since the last one.
};

} // namespace qv
