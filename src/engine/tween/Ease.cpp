/*
 * Ties each EEase to its name in content and to the Tweeny function that computes it, through one
 * table indexed by the enumerator's number. NamesOf turns the table into the list that ReadValue
 * searches when it parses an ease, and Ease picks a row and runs it.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace qv {

namespace {

using Easing = tweeny::easing;

// The function gets a share of the time between 0 and 1 and blends from start to end.
struct EaseRow {
    std::string_view name;
    float (*run)(float time, float start, float end);
};

/// In the order of `EEase`.
constexpr EaseRow kEases[] = {
    {"linear", Easing::linearEasing::run<float>},
    {"step", [](float, float start, float) { return start; }},
    {"in-sine", Easing::sinusoidalInEasing::run<float>},
    {"out-sine", Easing::sinusoidalOutEasing::run<float>},
    {"in-out-sine", Easing::sinusoidalInOutEasing::run<float>},
    {"in-quad", Easing::quadraticInEasing::run<float>},
    {"out-quad", Easing::quadraticOutEasing::run<float>},
    {"in-out-quad", Easing::quadraticInOutEasing::run<float>},
    {"in-cubic", Easing::cubicInEasing::run<float>},
    {"out-cubic", Easing::cubicOutEasing::run<float>},
    {"in-out-cubic", Easing::cubicInOutEasing::run<float>},
    {"in-quart", Easing::quarticInEasing::run<float>},
    {"out-quart", Easing::quarticOutEasing::run<float>},
    {"in-out-quart", Easing::quarticInOutEasing::run<float>},
    {"in-quint", Easing::quinticInEasing::run<float>},
    {"out-quint", Easing::quinticOutEasing::run<float>},
    {"in-out-quint", Easing::quinticInOutEasing::run<float>},
    {"in-expo", Easing::exponentialInEasing::run<float>},
    {"out-expo", Easing::exponentialOutEasing::run<float>},
    {"in-out-expo", Easing::exponentialInOutEasing::run<float>},
    {"in-circ", Easing::circularInEasing::run<float>},
    {"out-circ", Easing::circularOutEasing::run<float>},
    {"in-out-circ", Easing::circularInOutEasing::run<float>},
    {"in-back", Easing::backInEasing::run<float>},
    {"out-back", Easing::backOutEasing::run<float>},
    {"in-out-back", Easing::backInOutEasing::run<float>},
    {"in-elastic", Easing::elasticInEasing::run<float>},
    {"out-elastic", Easing::elasticOutEasing::run<float>},
    {"in-out-elastic", Easing::elasticInOutEasing::run<float>},
    {"in-bounce", Easing::bounceInEasing::run<float>},
    {"out-bounce", Easing::bounceOutEasing::run<float>},
    {"in-out-bounce", Easing::bounceInOutEasing::run<float>},
};
// Compares counts only. Two swapped rows would still compile, and an enumerator added behind
// InOutBounce has to take its place here.
static_assert(std::size(kEases) == static_cast<size_t>(EEase::InOutBounce) + 1);

} // namespace

EnumNames<EEase> NamesOf(EEase) {
    EnumNames<EEase> names;
    for (const EaseRow& row : kEases)
        names.emplace_back(row.name, static_cast<EEase>(names.size()));
    return names;
}

float Ease(EEase ease, float time) {
    // Makes both ends exact whatever the curve's rounding. "step" depends on it: its function
    // returns the start throughout, so the jump to 1 comes from here.
    if (time <= 0 || time >= 1)
        return Clamp01(time);
    // Running from 0 to 1 makes the result a share of the way. The back and elastic curves leave
    // that range in between, so callers must not expect a clamped value.
    return kEases[static_cast<size_t>(ease)].run(time, 0, 1);
}

} // namespace qv
