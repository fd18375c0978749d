#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace qv {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is held.
struct Touch {
    int id = 0;
    /// Screen pixels.
    Vec2 position;
    ETouchPhase phase = ETouchPhase::Began;
};

/// Turns of the mouse wheel at a point of the screen; away from the user is positive.
struct WheelTurn {
    Vec2 position;
    float notches = 0;
};

enum class EKey { None, Return, Backspace, Delete, Left, Right, Home, End };

/// A key that edits, or some typed text.
struct Keystroke {
    EKey key = EKey::None;
    std::string text;
};

/// What the player did for this frame. The host feeds it at any time between frames, and it shows with the next one.
class Input {
public:
    /// In the order of their landing. A touch is still listed in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Every change of a touch in this frame, in order: a quick tap begins and ends within one.
    static const std::vector<Touch>& TouchChanges();
    static const std::vector<WheelTurn>& WheelTurns();
    static const std::vector<Keystroke>& Keystrokes();
    static bool KeyWentDown(EKey key);

    /// A change of a touch that has not begun is dropped, such as a move of the mouse with no button held.
    static void Feed(Touch change);
    static void Feed(WheelTurn turn);
    static void Feed(Keystroke keystroke);
    /// Ends every touch without a click, as when the application leaves the foreground.
    static void CancelTouches();

    static void BeginFrame();
};

} // namespace qv
