#pragma once

namespace qv {

/// Where a red packet comes from. Only the first four have a pop-up; the others just name an ad location.
enum class RedpacketType {
    NewerRedpacket,
    CompleteLevelRedpacket,
    BuriedRedpacket,
    TimeTickPopRedpacket,
    LevelUpRedpacket,
    LotteryRedpacekt,
    DailyTaskRedpacket,
    HangUpRewardPacekt,
    SuperMinerRedpacket,
};

} // namespace qv
