#pragma once

#include "engine/base/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

/// One measured number. Its name ends in its unit.
struct Figure {
    std::string name;
    double value = 0;
    /// The run fails above it. Only counts have one: times depend on the machine.
    std::optional<double> limit;
};

using Figures = std::vector<Figure>;

/// By the wall clock.
double MeasureSeconds(const Action& work);

// Each measurement starts its own engine, and is listed in Main.cpp.

/// Events, timers and the action queue, once warm.
Figures MeasureDispatch();
/// A busy level with the HUD, played by taps.
Figures MeasurePlay();

} // namespace qv
