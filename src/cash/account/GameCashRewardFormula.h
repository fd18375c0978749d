#pragma once

#include "cash/account/GameCashHelper.h"

#include <string>

namespace qv {

/// Turns an advertisement's revenue into cash: the revenue, times CashA, which falls as the player earns, times CashX,
/// which rises with the revenue. What is really paid is the cash server's decision.
class GameCashRewardFormula {
public:
    /// `group` is emptied.
    static double CalcCashX(double af_revenue, std::string& group);
    /// Yuan, with the CashA of the player's accumulated cash.
    static double CalcCashReward(double af_revence);
    /// Yuan, without the revenue's exchange factor.
    static double CalcCashReward(float casha, double af_revence);
    /// Fixed amounts stand in for the first video, and for a revenue that is missing or beyond belief.
    static int CalcCashPoint(double af_revence);
    static int CalcCashPoint(float casha, double af_revence);

    static int CashToCashPoint(double fCash) { return GameCashHelper::CashToCashPoint(fCash); }
    static float CashPointToCash(int nCashPoint) { return GameCashHelper::CashPointToCash(nCashPoint); }
};

} // namespace qv
