/*
 * Runs the lottery screen, whose gold and cash areas share one board. A tap on the draw button
 * goes through `Refusal`, may need a video first, and ends in `DoLottery`, which picks the prize
 * at once; `OnUpdate` then only moves the light to it. `DoLotterAnimEnd` uses up the draw or
 * ticket and hands the prize over, whether the light has arrived or the run is cut short. While
 * `m_runing` is set the area must stay the same, because that last step goes by it.
 */
#include "progression/lottery/DrwaUIPanel.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/withdraw/WithDrawModule.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "core/text/StringUtil.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/resources/IconManager.h"
#include "data/resources/ResHelper.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "platform/ads/Advertisement.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr float kJackpotRefreshSeconds = 5;
constexpr int kJackpotItem = 7002;
constexpr int kPoolSize = 10;
constexpr char kVideoLocation[] = "金币抽奖";

/// The openings and closings since the last interstitial of each.
struct LotteryVisits {
    int enterLotteryTime = 0;
    int exitLotteryTime = 0;
};

// With an interval of 3, the third visit shows an ad and the count starts again from 0. An
// interval of 1 or less shows one at every visit.
void CountTowardsInterstitial(int& count, int interval, std::string_view location) {
    if (++count < interval)
        return;
    count = 0;
    Advertisement::Instance()->ShowInterstitialImageAd({}, location);
}

template <class T>
void CreatePool(std::optional<SceneObjectPoolsEx<T>>& pool, GridLayout& grid) {
    // The template's path is made from the class name, so renaming a cell class means renaming its
    // template too.
    pool.emplace(ResHelper::LoadAsset<SceneObject>(PanelManager::TemplatePath(TypeName<T>())), &grid.Object(), false,
                 kPoolSize, 0);
}

/// Leaves `count` of the grid's cells on view, making those that it lacks.
template <class T>
std::vector<Handle<T>> SetDrawItems(size_t count, GridLayout& grid, SceneObjectPoolsEx<T>& pool) {
    // Surplus cells are switched off rather than destroyed. Going from 8 prizes to 10 makes two
    // cells, and going back makes none.
    for (size_t made = grid.Object().Children().size(); made < count; ++made)
        pool.Create();
    std::vector<Handle<T>> cells;
    for (const auto& child : grid.Object().Children()) {
        // Cells are taken in the grid's order, so that cell i belongs to prize i.
        const bool used = cells.size() < count;
        child->SetActive(used);
        if (used)
            cells.push_back(child->template Get<T>());
    }
    return cells;
}

} // namespace

void DrwaUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    m_lotteryModule = GameApp::GetModule<LotteryModule>();
    m_withdrawModule = GameApp::GetModule<WithDrawModule>();
    m_drawConfigLoader = ConfigManager::Get<DrwaConfigLoader>();
    m_itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    // These point at the loader's own lists, which must stay in place as long as the panel uses
    // them.
    m_golds = &m_drawConfigLoader->GetGoldConfigs();
    m_cashs = &m_drawConfigLoader->GetCashConfigs();
    CreatePool(m_drwaitemsPool, *Manifest.gridGrid);
    CreatePool(m_probitemsPool, *Manifest.gridGrid1);

    Manifest.btnCloseButton->onClick.Add({this, &DrwaUIPanel::OnCloseClick});
    Manifest.btnLeftButton->onClick.Add({this, &DrwaUIPanel::OnGoldBtnClick});
    Manifest.btnNextButton_1->onClick.Add({this, &DrwaUIPanel::OnGoldBtnClick});
    Manifest.btnRightButton->onClick.Add({this, &DrwaUIPanel::OnCashBtnClick});
    Manifest.btnNextButton_2->onClick.Add({this, &DrwaUIPanel::OnCashBtnClick});
    Manifest.btnRedDrwaButton->onClick.Add({this, &DrwaUIPanel::OnLotteryClick});
    Manifest.imgAdvImage->Object().SetActive(GameCashConfigs::Instance().All_AD_Show);
}

void DrwaUIPanel::OnStart() {
    UIAnimView::OnStart();
    // A screen that is asked for while it is open starts again without having closed.
    DoLotterAnimEnd();
    // The old timer has to go before `m_Timer` is overwritten below, or it would run on with
    // nothing left to stop it by.
    Scheduler::Get().RemoveTimer(m_Timer);

    // Each start shows the gold area. This must follow the settling of a pending draw above, which
    // still goes by the area that was on view.
    SetGoldAreaInfo();
    SetJackpotVlaue();
    m_Timer = Scheduler::Get().AddRepeatTimer(kJackpotRefreshSeconds, {this, &DrwaUIPanel::SetJackpotVlaue});
    CountTowardsInterstitial(Static<LotteryVisits>().enterLotteryTime,
                             GameCashConfigs::Instance().LotteryEnterInterShow, "进入抽奖界面");
    Events<LotteryPageShowEvent>::Fire({LuckyDrawType(m_lotteryType)});
}

void DrwaUIPanel::OnClose() {
    UIAnimView::OnClose();
    // A draw that is still running is settled here, so that closing early does not lose the prize.
    DoLotterAnimEnd();
    CountTowardsInterstitial(Static<LotteryVisits>().exitLotteryTime, GameCashConfigs::Instance().LotteryExitInterShow,
                             "离开抽奖界面");
}

void DrwaUIPanel::OnDisable() {
    // The timer calls into this panel, so it is stopped when the panel is disabled.
    if (m_Timer)
        Scheduler::Get().RemoveTimer(m_Timer);
}

// The areas.

void DrwaUIPanel::OnGoldBtnClick() {
    // Two buttons share this handler. In the cash area it leads back to gold; in the gold area it
    // leaves for the withdrawal screen.
    if (!ShowsGold())
        return SwitchTo(LotteryType::Gold);
    CloseSelf();
    PanelManager::OpenPanelAsync("WithDrawalUIPanel");
}

void DrwaUIPanel::OnCashBtnClick() {
    SwitchTo(LotteryType::Cash);
}

void DrwaUIPanel::SwitchTo(LotteryType type) {
    // The area is locked while the light runs, for the cells, the prize list and the payout depend
    // on it.
    if (m_runing || type == m_lotteryType)
        return;
    if (type == LotteryType::Gold)
        SetGoldAreaInfo();
    else
        SetCashAreaInfo();
    Events<LotteryPageShowEvent>::Fire({LuckyDrawType(type)});
}

void DrwaUIPanel::SetAreaInfo(LotteryType type) {
    // Set before anything is drawn, as the calls below choose their content by the area.
    m_lotteryType = type;
    m_leftgotocash = type == LotteryType::Gold;
    const bool gold = ShowsGold();
    Manifest.txtTitletext->SetText(gold ? "金币区" : "现金区");
    Manifest.txtAdvLimitText->Object().SetActive(gold);
    Manifest.traCashLimit->SetActive(!gold);
    SetGoldAndCashBtns(gold);
    SetLotterBtnState();
    SetLotteryRedPoint(gold);
    SetPrizeInfo();
}

void DrwaUIPanel::SetPrizeInfo() {
    const CfgList<DrwaConfig>& prizes = Prizes();
    std::vector<Handle<DrwaItem>>& cells = Cells();
    // `cells` is a reference, so this also keeps the new list for the draw, which asks `Cells`
    // again.
    cells = SetDrawItems(prizes.size(), *Manifest.gridGrid, *m_drwaitemsPool);
    const auto chances = SetDrawItems(prizes.size(), *Manifest.gridGrid1, *m_probitemsPool);
    for (size_t i = 0; i < prizes.size(); ++i) {
        const DrwaConfig& prize = *prizes[i];
        chances.at(i)->SetProbItemInfo(prize.draw_showText, StringUtil::GetPermaillage(prize.draw_show));
        // A prize without an item row still keeps its cell, since the light finds a prize by its
        // index.
        if (const CfgPtr<ItemConfig> item = m_itemConfigLoader->GetCfg(prize.draw_reward)) {
            cells.at(i)->SetItemInfo(item->item_icon, prize.draw_text, prize.draw_reward == kJackpotItem,
                                     prize.draw_showicon == 1);
        }
        // Comes after `SetItemInfo`, which stores whether the resting frame is the jackpot's. It
        // also puts out a light left from the other area, as both use the same cells.
        cells.at(i)->DeSelect();
    }
}

void DrwaUIPanel::SetGoldAndCashBtns(bool flag) {
    Manifest.btnNextButton_1->Object().SetActive(!flag);
    Manifest.btnNextButton_2->Object().SetActive(flag);
    Manifest.btnRightButton->Object().SetActive(flag);
    IconManager::Instance()->LoadIcon(Manifest.btnLeftButton->Object().Get<Image>(),
                                      flag ? "UI/Drwa/drwa_8" : "UI/Drwa/drwa_5");
    Manifest.txtText->SetText(flag ? "金币提现" : "金币区");
}

void DrwaUIPanel::SetLotteryRedPoint(bool flag) {
    // The first dot follows what the left button leads to: a withdrawal in the gold area, and gold
    // draws not yet used up in the cash area.
    Manifest.imgRedpoint1->Object().SetActive(flag ? m_withdrawModule->HasStepWithdrawAble()
                                                   : !m_lotteryModule->GoldLotteryUseCompleted());
    Manifest.imgRedpoint2->Object().SetActive(m_lotteryModule->CanDrawCash());
}

void DrwaUIPanel::SetLotterBtnState() {
    // In the cash area both values are false, so the button is not greyed even when a draw would
    // be refused; the tap then tells the reason.
    const bool usedUp = ShowsGold() && m_lotteryModule->GoldLotteryUseCompleted();
    const bool costsVideo = ShowsGold() && !usedUp && !m_lotteryModule->GoldLotteryFree();
    Manifest.btnRedDrwaButton->Object().Get<Image>()->SetGrey(usedUp);
    Manifest.imgAdvImage->Object().SetActive(costsVideo && GameCashConfigs::Instance().All_AD_Show);
    Manifest.imgRedIcon->Object().SetActive(costsVideo);
    Manifest.txtAdvLimitText->SetText(Format("剩余次数:{0}", m_lotteryModule->GetLeftGoldLotteryTimes()));
    Manifest.txtCashLimitText->SetText(m_lotteryModule->GetLeaveCashLottery());
}

void DrwaUIPanel::SetJackpotVlaue() {
    const DateTime midnight =
        GameTime::GetZeroClockTime(GameTime::FromSinceEpochSeconds(GameTime::ServerSinceEpochSeconds()));
    // The difference is in milliseconds, and the division drops the remainder: 3600500 gives 3600
    // seconds.
    const int64_t wholeSeconds = (GameTime::LocalMillSeconds() - midnight.TotalMilliseconds()) / 1000;
    const int seconds = SaturateCast(wholeSeconds);
    Logger::LogDebugFormat("总秒数:{0}", seconds);
    const float yuan = m_lotteryModule->GetCurJackpotValue(seconds);
    Manifest.txtJackpotValve->SetText(Format("{0:F2}元", yuan));
    // A third of the same value: 90.00 above gives 30.00 here.
    Manifest.txtCurrentValve->SetText(Format("当前1/3奖池={0:F2}元", yuan / 3));
}

// The draw.

std::optional<std::string> DrwaUIPanel::Refusal() const {
    // Gives the reason why a draw can't start, or nothing when it can. In the cash area tickets
    // are checked before the level, so a player who lacks both hears only of the tickets.
    if (ShowsGold()) {
        if (m_lotteryModule->GoldLotteryUseCompleted())
            return GameEnv::GetString(GameKeys::KEY_LOTTERY_NUMS_HAS_COMPLETED_0);
    } else if (!m_lotteryModule->CashLotteryRaffleTicketMeet()) {
        return GameEnv::GetString(GameKeys::KEY_RAFFLE_TICKET_NOT_ENOUGH_0);
    } else if (!m_lotteryModule->CashLotteryLevelMeet()) {
        return m_lotteryModule->CashLotteryLevelNoMeetTips();
    }
    return std::nullopt;
}

void DrwaUIPanel::OnLotteryClick() {
    // One draw has to be settled before the next begins, as they share the chosen prize and the
    // counters.
    if (m_runing || Prizes().empty())
        return;
    // Clears what an earlier video brought, so that a draw without a video can't pay it again.
    m_serverMoney = 0;
    if (const std::optional<std::string> tip = Refusal())
        return CommonHintUtil::ShowTips(*tip);
    if (ShowsGold() && !m_lotteryModule->GoldLotteryFree())
        RequestVideo();
    else
        DoLottery();
    Events<LotteryPageClickEvent>::Fire({LuckyDrawType(m_lotteryType), LuckyDrawType(m_lotteryType)});
}

void DrwaUIPanel::RequestVideo() {
    // Nothing is locked meanwhile: at the daily limit of videos no answer ever comes.
    Advertisement::Instance()->ShowRewardAd({this, &DrwaUIPanel::WatchAdCallback}, true, true, 0, kVideoLocation);
    GameCashState& cash = GameCashState::Instance();
    // The opening is counted when the video is asked for, not when it pays. With 7 stored, the
    // state goes to 8 and the event carries 7.
    const int opened = cash.OpenRedpacketNums();
    cash.SetOpenRedpacketNums(SaturateCast(int64_t{opened} + 1));
    Events<RedPacketOpenEvent>::Fire({opened, kVideoLocation, cash.GetRedpacketNums()});
}

void DrwaUIPanel::WatchAdCallback(AdResultCode adResultCode, double, double rewardMoney, double) {
    if (adResultCode != AdResultCode::AD_RESULT_SUCCEED)
        return CommonHintUtil::ShowNoRVLoaded();
    // The player may have started another draw during the video. It is settled first, because it
    // goes by the area on view and its fields are about to be reused.
    DoLotterAnimEnd();
    // Only gold draws ask for a video, so the board returns to gold before the draw is checked and
    // made.
    if (!ShowsGold())
        SetGoldAreaInfo();
    // Two videos may have been under way for the day's last draw.
    if (const std::optional<std::string> tip = Refusal())
        return CommonHintUtil::ShowTips(*tip);
    // Must come after the settling above, which may still need the earlier draw's amount.
    m_serverMoney = GameCashRewardFormula::CashToCashPoint(rewardMoney);
    DoLottery();
    // On a screen that has been closed meanwhile there is no light to wait for, so the draw is
    // settled at once.
    if (!PanelManager::IsOpen(uiName))
        DoLotterAnimEnd();
}

void DrwaUIPanel::DoLottery() {
    const CfgList<DrwaConfig>& prizes = Prizes();
    // The prize is fixed here, before the light moves.
    m_lotteryDrwaConfig = DrwaConfigLoader::RandomReward(prizes);
    if (!m_lotteryDrwaConfig)
        return;
    const auto place = static_cast<size_t>(std::ranges::find(prizes, m_lotteryDrwaConfig) - prizes.begin());
    // With 10 prizes, 3 loops and the prize at index 4, the light takes 34 steps from cell 0 and
    // stops at 34 % 10 = 4.
    m_totalcounts = place + m_loops * prizes.size();
    m_tempcounts = 0;
    // The time is shared out over the full loops alone, so a later place takes longer: 3 seconds
    // over 30 steps make 0.1 each, and 34 steps take 3.4 at a speed of 1.
    m_averagetime = m_totaltime / static_cast<float>(m_loops * prizes.size());
    m_timer = 0;
    m_runing = true;

    std::vector<Handle<DrwaItem>>& cells = Cells();
    // The light may still rest on the last prize. The check covers an index that lies beyond the
    // present cells.
    if (m_index < cells.size())
        cells[m_index]->DeSelect();
    m_index = 0;
    cells.at(m_index)->DoSelect();
}

void DrwaUIPanel::OnUpdate() {
    if (!m_runing)
        return;
    m_timer += Time::DeltaTime() * m_speed;
    if (m_timer < m_averagetime)
        return;
    // Tested only after a further interval, so the light rests on the prize for one step before
    // the payout.
    if (m_tempcounts >= m_totalcounts)
        return DoLotterAnimEnd();
    DoLotteryAnim(m_index);
    // The excess is dropped and a frame moves the light by one cell at most, so slow frames
    // lengthen the run instead of skipping cells.
    m_timer = 0;
    ++m_tempcounts;
}

void DrwaUIPanel::DoLotteryAnim(size_t lastindex) {
    std::vector<Handle<DrwaItem>>& cells = Cells();
    cells.at(lastindex)->DeSelect();
    // Wraps round: with 10 cells, 9 is followed by 0.
    m_index = (lastindex + 1) % cells.size();
    cells[m_index]->DoSelect();
}

void DrwaUIPanel::DoLotterAnimEnd() {
    // Testing and clearing the flag together, before the payout, means that a draw is settled
    // once, even if a call below leads back here. Without a running draw nothing happens.
    if (!std::exchange(m_runing, false))
        return;
    if (ShowsGold()) {
        // The day's first draw is free, and so never pays a video's cash.
        const bool free = m_lotteryModule->GoldLotteryFree();
        // Uses up a draw, so whether it was free has to be read before this.
        m_lotteryModule->UseRedpacektLottery();
        m_lotteryModule->GoldLottery(*m_lotteryDrwaConfig, free ? 0 : m_serverMoney);
    } else {
        // The ticket is spent now and not at the tap; until then `m_runing` keeps a second draw
        // from starting on it.
        m_lotteryModule->UserRaffleTicket();
        m_lotteryModule->CashLottery(*m_lotteryDrwaConfig);
    }
    // The settled draw has changed what is left, so the button, the counts and the dots are drawn
    // again.
    SetLotterBtnState();
    SetLotteryRedPoint(ShowsGold());
}

} // namespace qv
