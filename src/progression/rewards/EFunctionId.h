#pragma once

namespace qv {

/// The feature that a reward comes from. It decides how the reward is shown.
enum class EFunctionId {
    FUNCTION_ID_LEVEL_MAP = 1, ///< Collected items, a level's gold and the HUD's prop videos.
    FUNCTION_ID_HOOK = 2,      ///< The idle dispatch.
    FUNCTION_ID_DAY_TASK = 3,
    FUNCTION_ID_PLAYER_LEVEL = 4,
    FUNCTION_ID_MINER = 5,
    FUNCINON_ID_REDPACKET = 6,
    FUNCTION_ID_WITHDRAW = 7,
    FUNCTION_ID_LOTTERY = 8,
};

} // namespace qv
