#pragma once

#include "engine/text/Values.h"

namespace qv {

/// The shape of a motion from its start to its end. `Step` holds the start, then jumps at the very end.
// clang-format off
enum class EEase {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce
};
// clang-format on

/// "linear", "step", "in-sine", "out-back", "in-out-quad" and so on.
EnumNames<EEase> NamesOf(EEase);

/// The share of the way that is covered after a share of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Ease(EEase ease, float time);

} // namespace qv
