#pragma once

// The drilling machine's condition, and its props.

#include "events/types/EEffectType.h"

namespace qv {

/// The machine's skin is about to become "broken".
struct MachineBrokenSkinEvent {};

/// The machine's skin is about to become "damaged".
struct MachineDamagedSkinEvent {};

/// The machine's skin is about to become "normal", or the machine has been repaired.
struct MachineNormalSkinEvent {};

/// A throw was refused because no energy is left.
struct MachineFixNoticeEvent {};

/// The machine has pulled in something harmful and shows it.
struct RoleInjuredEvent {};

/// The machine's energy was set; clamping may leave the two values equal.
struct DataMachineHPChangedEvent {
    float OrigValue = 0;
    float NewValue = 0;
};

/// The machine's power has changed.
struct DataMachinePowerChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

/// The machine was paused or resumed, whether or not it already was.
struct DataMachineWorkStateChangedEvent {
    bool IsWorking = false;
};

/// The guide holds or releases the running time of a prop.
struct ItemCDCoolTimeChangeEvent {
    int itemid = 0;    ///< The prop's `item_id`.
    bool flag = false; ///< True holds it.
};

/// The lock-position prop has been applied to the machine.
struct ReadyUseLockPosPropEvent {};

/// The lock-position prop has run out.
struct CompletedUseLockPosPropEvent {};

/// The player has used a prop.
struct UseItemEvent {
    EEffectType type{};
};

/// The lifetime count of missiles used has risen.
struct UseMissleTimesEvent {
    int times = 0;
};

/// The lifetime count of strength potions used has risen.
struct UseStrengthTimesEvent {
    int times = 0;
};

/// The lifetime count of lock-position props used has risen.
struct UseSuperStrikeEvent {
    int times = 0;
};

/// The number of missiles held has changed.
struct DataDetonatorNumChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

/// The number of lock-position props held has changed.
struct DataLockPosPropNumChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

/// The number of strength potions held has changed.
struct DataMedicineNumChangedEvent {
    int OrigValue = 0;
    int NewValue = 0;
};

} // namespace qv
