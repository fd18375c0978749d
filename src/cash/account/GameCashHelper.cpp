/*
 * Converts through one shared rate, so a change of the rate affects both directions at once.
 */
#include "cash/account/GameCashHelper.h"

#include "engine/base/Math.h"
#include "engine/base/Statics.h"

namespace qv {
namespace {

struct ExchangeRate {
    int pointsToAYuan = 10000;
};

} // namespace

int GameCashHelper::ExchangeRateCashPoint() {
    return Static<ExchangeRate>().pointsToAYuan;
}

void GameCashHelper::SetExchangeRateCashPoint(int rate) {
    Static<ExchangeRate>().pointsToAYuan = rate;
}

int GameCashHelper::CashToCashPoint(double yuan) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp comes first because casting a double beyond float's range is undefined. At 10000,
    // 0.00025 yuan makes 2.5 and rounds to 2.
    const auto points = static_cast<float>(std::clamp(ExchangeRateCashPoint() * yuan, -kLargest, kLargest));
    return SaturateCast(std::nearbyint(points));
}

float GameCashHelper::CashPointToCash(int points) {
    return static_cast<float>(points) / static_cast<float>(ExchangeRateCashPoint());
}

} // namespace qv
