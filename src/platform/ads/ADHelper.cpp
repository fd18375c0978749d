/*
 * Builds the ids of ad impressions from a prefix, the server's time in seconds and the user id,
 * and takes the unique part out of custom data again.
 */
#include "platform/ads/ADHelper.h"

#include "cash/account/GameCashState.h"
#include "cash/net/GameCashNetwork.h"
#include "core/host/GameHelper.h"
#include "core/text/Format.h"
#include "core/time/GameTime.h"

namespace qv {

std::string ADHelper::GenerateUniqueId(std::string_view prefix) {
    const int time = static_cast<int>(GameTime::ServerSinceEpochSeconds());
    return GameHelper::GetUniqueId(prefix, time, GameCashState::Instance().UserId());
}

std::string ADHelper::GenerateCustomAdID(std::string_view prefix) {
    return Format("{0}_{1}", GameCashNetwork::AppID(), GenerateUniqueId(prefix));
}

std::string ADHelper::SplitAdId(std::string_view rewardCustomData) {
    // "7_abc" gives "abc", while "7_a_b", with two underscores, comes back whole.
    if (std::ranges::count(rewardCustomData, '_') == 1)
        rewardCustomData.remove_prefix(rewardCustomData.find('_') + 1);
    return std::string(rewardCustomData);
}

} // namespace qv
