#pragma once

namespace qv {

/// The ids of `item_config` that the code names.
enum class EPropsType {
    REDPACKET = 1001,
    GOLD = 2001,
    RAFFLE_TICKET = 3001,
    DETONATOR = 4001,
    MEDICINE = 4002,
    LOCK_POS = 4003,
    CASH = 7001,
    JACKPOT = 7002,
};

} // namespace qv
