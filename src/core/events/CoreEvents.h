#pragma once

// The records that the core itself fires or handles. All others are in src/events.

namespace qv {

/// Every module has started.
struct StartGameEvent {};

/// The application is ending; the modules are stopped next.
struct StopGameEvent {};

/// The main scene has loaded; the main screen is not open yet.
struct EnterGameEvent {};

/// The main game's launch state is being left.
struct ExitGameEvent {};

/// The game clock has passed local midnight.
struct ZeroClockEvent {};

/// The game is back from more than three seconds in the background or behind a video.
struct DataGameRemainTimeChangeEvent {
    float remaintime = 0; ///< Seconds away.
};

} // namespace qv
