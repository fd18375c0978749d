#include "engine/canvas/Pressable.h"

#include "engine/base/Screen.h"
#include "engine/base/Statics.h"
#include "engine/base/Time.h"
#include "engine/input/PointerDispatcher.h"

namespace qv {
namespace {

constexpr float kRiseSeconds = 0.12f;
/// A press takes this share off a small button, and no more than this many units off a large one.
constexpr float kSinkShare = 0.09f;
constexpr float kSinkUnits = 26;

struct Clicks {
    Signal<Pressable&> any;
};

} // namespace

Signal<Pressable&>& Pressable::AnyClicked() {
    return Static<Clicks>().any;
}

void Pressable::Modify(DrawState& state) const {
    state.grey |= m_bGreys && !m_bInteractable;
    if (!m_bSinks || m_fDepth == 0)
        return;
    const Rect bounds = Object().WorldBounds();
    // One that spans the screen would bare the edges.
    if (bounds.width >= Screen::kCanvasWidth)
        return;
    const float shrink = m_fDepth * std::min(kSinkShare, kSinkUnits / std::max({bounds.width, bounds.height, 1.f}));
    state.warp = state.warp * Affine::Make(bounds.Center() * shrink, 0, {1 - shrink, 1 - shrink});
}

void Pressable::OnPointerDown(const PointerEventData&) {
    m_bPressed = m_bInteractable;
    if (m_bPressed)
        m_fDepth = 1;
}

void Pressable::OnPointerUp(const PointerEventData&) {
    m_bPressed = false;
}

void Pressable::OnPointerClick(const PointerEventData&) {
    if (!m_bInteractable)
        return;
    AnyClicked().Emit(*this);
    OnClicked();
}

void Pressable::OnCreate() {
    PointerDispatcher::MakeTappable(Object());
}

void Pressable::OnFrame() {
    if (!m_bPressed && m_fDepth > 0)
        m_fDepth = Clamp01(m_fDepth - Time::UnscaledDeltaTime() / kRiseSeconds);
}

void Pressable::OnDisable() {
    m_bPressed = false;
    m_fDepth = 0;
}

} // namespace qv
