/*
 * Computes the reward for one ad from its revenue, the server configuration and the player's
 * accumulated cash. CalcCashPoint with one argument first tries the fixed cases, then
 * CalcCashReward, which multiplies the revenue by CashA from the table and CashX from CalcCashX.
 * Results stay in yuan until CashToCashPoint turns them into whole points.
 */
#include "cash/account/GameCashRewardFormula.h"

#include "cash/account/CashFormulaData.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/log/Logger.h"
#include "data/tables/GameConfiguration.h"

namespace qv {
namespace {

/// A player who has earned just this has had the newcomer's packet and nothing else.
constexpr int kNewcomerPoints = 2000;
constexpr double kUnbelievableRevenue = 2;
constexpr int kUnbelievableRevenuePoints = 100;
// At or below this, zero and negative revenues included, the configured fallback is paid instead
// of the formula.
constexpr double kNoRevenue = 0.00000001;

} // namespace

double GameCashRewardFormula::CalcCashX(double af_revenue, std::string& group) {
    const GameCashConfigs& configs = GameCashConfigs::Instance();
    group.clear();
    Logger::LogDebugFormat("formula1:{0}-------formula2:{1}", configs.CashXaValue, configs.CashXbValue);
    Logger::LogDebugFormat("cashx_maxnum:{0}------cashx_minnum:{1}", configs.Cash_X_MaxNum, configs.Cash_X_MinNum);

    // Not a clamp: the server's bounds may cross, and then the maximum wins.
    const double cashX = configs.CashXaValue * af_revenue * configs.ExchangeAFRevnue + configs.CashXbValue;
    // With a minimum of 0.5 and a maximum of 0.3 the result is 0.3; std::clamp would be undefined
    // for such bounds.
    return std::min(std::max(cashX, configs.Cash_X_MinNum), configs.Cash_X_MaxNum);
}

double GameCashRewardFormula::CalcCashReward(double af_revence) {
    std::string group;
    int cashId = 0;
    const double cashX = CalcCashX(af_revence, group);
    const float cashA = CashFormulaAData::Instance().GetCashA(GameCashState::Instance().AccMoney(), cashId);
    Logger::LogDebugFormat("af_revence...{0}-----casha...{1}----cashx....{2}", af_revence, cashA, cashX);
    // The exchange factor counts twice, here and inside CashX. With factor 7, coefficients 1 and
    // 0.5, CashA 1 and revenue 0.01, CashX is 0.57 if within bounds, and the reward 0.57 * 0.01 *
    // 7 = 0.0399 yuan.
    return cashX * (cashA * af_revence) * GameCashConfigs::Instance().ExchangeAFRevnue;
}

double GameCashRewardFormula::CalcCashReward(float casha, double af_revence) {
    std::string group;
    const double cashX = CalcCashX(af_revence, group);
    Logger::LogDebugFormat("cashx------:{0}------af_revnue{1}-------casha:{2}", cashX, af_revence, casha);
    // The factor still acts through CashX: the same numbers give 0.0057 yuan.
    return casha * af_revence * cashX;
}

int GameCashRewardFormula::CalcCashPoint(double af_revence) {
    const GameCashConfigs& configs = GameCashConfigs::Instance();
    // Tested before the revenue is looked at, so the first video pays the fixed score even when
    // the revenue is missing or huge.
    if (GameCashState::Instance().CashAccPoint() == kNewcomerPoints)
        return GameConfiguration::Instance().FIXED_SCORE;
    // Compares the exchanged revenue: 0.3 at factor 7 is 2.1 and pays the flat 100 points.
    if (configs.ExchangeAFRevnue * af_revence >= kUnbelievableRevenue)
        return kUnbelievableRevenuePoints;
    return CashToCashPoint(af_revence <= kNoRevenue ? configs.Cash_OutLine_Value : CalcCashReward(af_revence));
}

// Applies none of the fixed cases; the formula alone decides.
int GameCashRewardFormula::CalcCashPoint(float casha, double af_revence) {
    return CashToCashPoint(CalcCashReward(casha, af_revence));
}

} // namespace qv
