#pragma once

#include "engine/base/Delegate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

/// One measured number. Its name ends in its unit.
struct Figure {
    std::string name;
    double value = 0;
    /// The run fails above it.
    std::optional<double> limit;
};

using Figures = std::vector<Figure>;

/// By the wall clock.
double MeasureSeconds(const Action& work);
/// Of a share from 0 to 1: the median at 0.5. There must be values.
double Percentile(std::vector<double> values, double share);
/// An empty folder of this run's own in the temporary folder, for a measurement to remove when it is done.
std::filesystem::path EmptyFolder(std::string_view name);

// Each measurement starts its own engine, and is listed in Main.cpp.

/// Events, timers and the action queue, once warm.
Figures MeasureDispatch();
/// A busy level with the HUD, played by taps, and drawn on a phone's screen.
Figures MeasurePlay();
/// Every screen opened for the first time, and closed again, over a level with the HUD.
Figures MeasureScreens();
/// Launches of the game to its consent screen, against launches of a program that only opens a window.
Figures MeasureStart();
/// Hundreds of levels played by taps.
Figures MeasureMemory();

} // namespace qv
