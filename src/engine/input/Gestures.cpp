#include "engine/input/Gestures.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

constexpr int kFinger = 0;
constexpr int kSwipeFrames = 10;
constexpr int kRestFrames = 20;

} // namespace

Vec2 Gestures::CenterOf(const SceneObject& object) {
    return Camera::MainView().WorldToScreen(object.WorldBounds().Center());
}

void Gestures::Press(Vec2 point) const {
    Input::Feed(Touch{kFinger, point, ETouchPhase::Began});
    m_pStep();
}

void Gestures::MoveTo(Vec2 point) const {
    Input::Feed(Touch{kFinger, point, ETouchPhase::Moved});
    m_pStep();
}

void Gestures::Release(Vec2 point) const {
    Input::Feed(Touch{kFinger, point, ETouchPhase::Ended});
    m_pStep();
}

void Gestures::Tap(Vec2 point) const {
    Press(point);
    Release(point);
}

void Gestures::Drag(Vec2 from, Vec2 to) const {
    Swipe(from, to, kRestFrames);
}

void Gestures::Fling(Vec2 from, Vec2 to) const {
    Swipe(from, to, 0);
}

void Gestures::Swipe(Vec2 from, Vec2 to, int restFrames) const {
    Press(from);
    for (int frame = 1; frame <= kSwipeFrames + restFrames; ++frame)
        MoveTo(Lerp(from, to, Clamp01(static_cast<float>(frame) / kSwipeFrames)));
    Release(to);
}

} // namespace qv
