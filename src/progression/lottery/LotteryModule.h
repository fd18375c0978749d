#pragma once

#include "core/host/GameModuleBase.h"

#include <string>

namespace qv {

struct DrwaConfig;

/// The lottery's two areas.
enum class LotteryType { Gold, Cash };

/// The number by which analytics know an area.
constexpr int LuckyDrawType(LotteryType type) {
    return static_cast<int>(type) + 1;
}

/// The rules of the lottery, its payout and the day's jackpot figure. The gold area has a daily number of draws, the
/// first free and the others for a video; the cash area costs raffle tickets and opens at a player level. The drawing
/// itself is the screen's.
class LotteryModule final : public GameModuleBase {
public:
    static constexpr int m_goldLotteryNum = 20; ///< Gold draws a day.
    static constexpr int m_cashJocketNum = 5;   ///< Tickets for one cash draw.
    static constexpr int m_cashOpenLevel = 70;

    void OnEnterGame() override;
    void OnExitGame() override;

    bool GoldLotteryFree() const;
    bool GoldLotteryUseCompleted() const { return GetLeftGoldLotteryTimes() <= 0; }
    int GetLeftGoldLotteryTimes() const;
    /// Counts one gold draw.
    void UseRedpacektLottery();

    bool CashLotteryRaffleTicketMeet() const;
    bool CashLotteryLevelMeet() const;
    bool CanDrawCash() const { return CashLotteryLevelMeet() && CashLotteryRaffleTicketMeet(); }
    std::string CashLotteryLevelNoMeetTips() const;
    /// The tickets held against the price, as a text.
    std::string GetLeaveCashLottery() const;
    /// Takes the price of one cash draw.
    void UserRaffleTicket();

    // These pay through the common reward screen; a prize whose item is unknown pays nothing.

    /// `server_money` is the cash points that the server granted for the draw's video.
    void GoldLottery(const DrwaConfig& drwaConfig, int server_money);
    void CashLottery(const DrwaConfig& cashConfig);

    /// In yuan, `t` seconds into the day.
    float GetCurJackpotValue(int t) const;

private:
    void OnEnterGameEvent(const EnterGameEvent&);
    /// Rolls whichever of the jackpot's two figures is still zero.
    void SetLotteryRandomValue();
};

} // namespace qv
