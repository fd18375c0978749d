#pragma once

// The tutorial guide's progress, and what its conditions wait for.

#include <string>

namespace qv {

/// The guide has started.
struct GuideStartEvent {};

/// A step that reports itself has been entered.
struct GuideStepEnterEvent {
    std::string tips; ///< The step's `Tips`.
};

/// The guide has reached its last step, or was stopped.
struct GuideOverEvent {};

/// The player now counts as having finished the guide.
struct GuideCompletedEvent {};

/// The player has tapped a button that the guide may be waiting for.
struct GuideButtonClickEvent {
    std::string btnname; ///< The name of its scene object.
};

/// The player has tapped the guide screen.
struct GuideScreenClickEvent {};

/// The hook's aim rests on the item that the guide waits for; every frame while it does.
struct GuideRaySuccessEvent {};

} // namespace qv
