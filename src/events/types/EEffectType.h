#pragma once

namespace qv {

/// The kinds of item and reward, numbered as in the tables.
enum class EEffectType {
    GOLD = 1,
    DAMAGE = 2,
    TREATMENT = 3,
    POWER = 4,
    REDPACKET = 5,
    SUPERMINERPOINT = 6,
    LOTTERYPICKET = 7,
    STRENGTHPOTION = 8,
    ROCKETMISSILE = 9,
    SUPERSTRIKE = 10, ///< The lock-position prop.
    CASH = 11,
};

} // namespace qv
