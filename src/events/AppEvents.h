#pragma once

// The comings and goings of days and screens. The application's own life cycle is in core/events/CoreEvents.h.

#include "core/events/CoreEvents.h"

#include <string>

namespace qv {

/// This login falls on a later local date than the last exit.
struct CrossDayLoginEvent {
    int Days = 0; ///< Calendar days between the two; at least 1.
};

/// A screen has started: it was opened, shown again or refreshed.
struct OpenUIPanelEvent {
    std::string panelName; ///< Its class name.
};

/// A screen has finished closing.
struct CloseUIPanelEvent {
    std::string panelName; ///< Its class name.
};

/// The main HUD is the top screen again.
struct MainUIOnAppearEvent {};

/// A screen or a dialog now covers the main HUD.
struct MainUIOnCoverEvent {};

/// A reward has finished its flight to the main HUD.
struct FlyAnimOverEvent {};

} // namespace qv
