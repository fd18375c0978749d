/*
 * Pictures the lottery before, during and after a draw, then its cash side and the state with no
 * draws left.
 */
#include "cash/account/GameCashState.h"
#include "data/state/GameState.h"
#include "gallery/Tours.h"
#include "progression/lottery/LotteryModule.h"

namespace qv {

void TourLottery(Tour& tour) {
    tour.EnterLevel(1005);
    tour.Shoot("lottery_gold", "tap DrwaBtn");
    tour.Play("tap RedDrwaButton\nuntil CongraUIPanel\nrun 1.5\ntap ConfirmButton\ngone CongraUIPanel\nrun 3");
    tour.Shoot("lottery_drawing", "tap RedDrwaButton\nrun 2.5");
    tour.Shoot("lottery_prize", "until CongraUIPanel", 1.5);
    tour.Play("tap ConfirmButton\ngone CongraUIPanel\nrun 3");

    GameCashState::Instance().AddRaffleTicketNum(3);
    tour.Shoot("lottery_cash", "tap RightButton");
    // Writes the number of draws directly instead of playing them all, and does so before the tap
    // that shows the gold side again.
    GameState::Instance().SetRedPacketLotteryTimes(LotteryModule::m_goldLotteryNum);
    tour.Shoot("lottery_used_up", "tap LeftButton");
}

} // namespace qv
