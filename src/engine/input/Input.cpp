#include "engine/input/Input.h"

#include "engine/base/Statics.h"

#include <utility>

namespace qv {
namespace {

struct Arrivals {
    std::vector<Touch> changes;
    std::vector<WheelTurn> turns;
    std::vector<Keystroke> keystrokes;
};

struct InputState {
    std::vector<Touch> touches;
    Arrivals current;
    Arrivals waiting;
};

InputState& State() {
    return Static<InputState>();
}

bool IsOver(const Touch& touch) {
    return touch.phase == ETouchPhase::Ended || touch.phase == ETouchPhase::Canceled;
}

/// False when the change must wait for the next frame: a finger that has just lifted stays listed where it did.
bool Apply(const Touch& change, InputState& state) {
    const auto touch = std::ranges::find(state.touches, change.id, &Touch::id);
    const bool begins = change.phase == ETouchPhase::Began;
    if (touch == state.touches.end()) {
        if (!begins)
            return true;
        state.touches.push_back(change);
    } else if (IsOver(*touch)) {
        return !begins;
    } else {
        touch->position = change.position;
        if (touch->phase != ETouchPhase::Began || IsOver(change))
            touch->phase = change.phase;
    }
    state.current.changes.push_back(change);
    return true;
}

} // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

const std::vector<Touch>& Input::TouchChanges() {
    return State().current.changes;
}

const std::vector<WheelTurn>& Input::WheelTurns() {
    return State().current.turns;
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return State().current.keystrokes;
}

bool Input::KeyWentDown(EKey key) {
    return std::ranges::count(Keystrokes(), key, &Keystroke::key) > 0;
}

void Input::Feed(Touch change) {
    State().waiting.changes.push_back(change);
}

void Input::Feed(WheelTurn turn) {
    State().waiting.turns.push_back(turn);
}

void Input::Feed(Keystroke keystroke) {
    State().waiting.keystrokes.push_back(std::move(keystroke));
}

void Input::CancelTouches() {
    State().waiting.changes.clear();
    for (const Touch& touch : Touches())
        Feed(Touch{touch.id, touch.position, ETouchPhase::Canceled});
}

void Input::BeginFrame() {
    InputState& state = State();
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches)
        touch.phase = ETouchPhase::Stationary;

    state.current = {{}, std::exchange(state.waiting.turns, {}), std::exchange(state.waiting.keystrokes, {})};
    std::vector<Touch>& changes = state.waiting.changes;
    auto next = changes.begin();
    while (next != changes.end() && Apply(*next, state))
        ++next;
    changes.erase(changes.begin(), next);
}

} // namespace qv
