/*
 * Photographs the withdrawal screens, from empty records through a gold withdrawal to one of red
 * packet points.
 */
#include "cash/account/GameCashState.h"
#include "cash/withdraw/WithDrawModule.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "events/CashEvents.h"
#include "gallery/Tours.h"
#include "services/LocalServices.h"

namespace qv {

void TourWithdrawal(Tour& tour) {
    constexpr int kPoints = 56400;
    // As the script of withdraw_gold this runs before the picture, which therefore shows the
    // screen after the result has gone.
    constexpr char kDismiss[] = "tap OkButton2\ngone OkButton2\nrun 2";
    tour.EnterLevel(1005);
    tour.Shoot("withdraw_records_empty", "tap recoveryBtn\nrun 2\ntap RecordButton");
    tour.Play("tap WithDrawalRecordView/Bg/CloseButton\nrun 1");

    GameState::Instance().SetLevel(4);
    GameState::Instance().SetGold(12600);
    tour.Shoot("withdraw_result", "run 1\ntap ReceiveButton");
    tour.Shoot("withdraw_gold", kDismiss);

    // The services and the game's own state both get the same 56400 points, so the two agree. The
    // event fires last, so its listeners find the new balance.
    tour.Services().Credit(GameCashState::Instance().UserId(), kPoints);
    GameCashState::Instance().AddCashPoint(kPoints);
    Events<DataCashPointChangeEvent>::Fire();
    tour.Shoot("withdraw_red");

    GameApp::GetModule<WithDrawModule>()->DoWithdrawType(204, 0);
    tour.Play("run 1");
    tour.Play(kDismiss);
    tour.Shoot("withdraw_records", "tap RecordButton");
}

} // namespace qv
