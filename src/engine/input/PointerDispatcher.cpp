#include "engine/input/PointerDispatcher.h"

#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

/// In design units: how far a finger may wander and still be tapping.
constexpr float kDragThreshold = 24;

/// A finger that is down, and who will hear of it.
struct Press {
    int touchId = 0;
    PointerEventData data;
    Handle<SceneObject> upReceiver;
    Handle<SceneObject> clickReceiver;
    Handle<SceneObject> dragReceiver;
    bool dragging = false;
};

struct DispatcherState {
    bool enabled = true;
    std::optional<Press> press;
    DrawList drawList;
};

DispatcherState& State() {
    return Static<DispatcherState>();
}

/// The topmost object hit; none when that is not interactable.
Handle<SceneObject> InteractableAt(Vec2 screenPoint) {
    const std::vector<DrawEntry>& entries = State().drawList.Rebuild();
    const Vec2 world = Camera::MainView().ScreenToWorld(screenPoint);
    const auto top =
        std::find_if(entries.rbegin(), entries.rend(), [world](auto& entry) { return entry.IsHit(world); });
    return top != entries.rend() && top->interactable ? &top->drawable->Object() : nullptr;
}

template <class Handler>
Handle<SceneObject> ReceiverOf(Handle<SceneObject> object) {
    const auto listens = [](const auto& component) { return PointerDispatcher::Listening<Handler>(*component); };
    while (object && std::ranges::none_of(object->Components(), listens))
        object = object->Parent();
    return object;
}

void Begin(const Touch& touch) {
    const Handle<SceneObject> hit = InteractableAt(touch.position);
    const Press& press = State().press.emplace(Press{
        .touchId = touch.id,
        .data = {touch.position, touch.position},
        .upReceiver = ReceiverOf<IPointerUpHandler>(hit),
        .clickReceiver = ReceiverOf<IPointerClickHandler>(hit),
        .dragReceiver = ReceiverOf<IDragHandler>(hit),
    });
    PointerDispatcher::Send(ReceiverOf<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, press.data);
    PointerDispatcher::Send(press.dragReceiver, &IDragHandler::OnDragPossible, press.data);
}

void BeginDrag(Press& press) {
    press.dragging = true;
    press.clickReceiver = nullptr;
    // A button in a list comes back up as soon as the list moves.
    if (press.upReceiver != press.dragReceiver)
        PointerDispatcher::Send(std::exchange(press.upReceiver, nullptr), &IPointerUpHandler::OnPointerUp, press.data);
    PointerDispatcher::Send(press.dragReceiver, &IDragHandler::OnBeginDrag, press.data);
}

void Move(Press& press, Vec2 position) {
    if (std::exchange(press.data.position, position) == position || !press.dragReceiver)
        return;
    const float threshold = kDragThreshold * Camera::MainView().PixelsPerUnit();
    if (!press.dragging && Distance(position, press.data.pressPosition) > threshold)
        BeginDrag(press);
    if (press.dragging)
        PointerDispatcher::Send(press.dragReceiver, &IDragHandler::OnDrag, press.data);
}

void End(bool mayClick) {
    const Press press = *std::exchange(State().press, std::nullopt);
    const bool clicks = mayClick && ReceiverOf<IPointerClickHandler>(
                                        PointerDispatcher::TargetAt(press.data.position)) == press.clickReceiver;
    PointerDispatcher::Send(press.upReceiver, &IPointerUpHandler::OnPointerUp, press.data);
    if (press.dragging)
        PointerDispatcher::Send(press.dragReceiver, &IDragHandler::OnEndDrag, press.data);
    if (clicks)
        PointerDispatcher::Send(press.clickReceiver, &IPointerClickHandler::OnPointerClick, press.data);
}

void Follow(const Touch& change) {
    std::optional<Press>& press = State().press;
    if (press && press->touchId != change.id)
        return;
    if (change.phase == ETouchPhase::Began) {
        if (press)
            End(false); // Its release was lost.
        Begin(change);
    } else if (press) {
        Move(*press, change.position);
        if (change.phase == ETouchPhase::Ended || change.phase == ETouchPhase::Canceled)
            End(change.phase == ETouchPhase::Ended);
    }
}

} // namespace

bool PointerDispatcher::Enabled() {
    return State().enabled;
}

void PointerDispatcher::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void PointerDispatcher::MakeTappable(SceneObject& object) {
    object.GetOrAdd<Drawable>()->SetRaycastTarget(true);
}

std::vector<Handle<SceneObject>> PointerDispatcher::RaycastAll(Vec2 screenPoint) {
    const Vec2 world = Camera::MainView().ScreenToWorld(screenPoint);
    std::vector<Handle<SceneObject>> hits;
    for (const DrawEntry& entry : State().drawList.Rebuild()) {
        if (entry.IsHit(world)) {
            const Handle<SceneObject> object = &entry.drawable->Object();
            std::erase(hits, object);
            hits.insert(hits.begin(), object);
        }
    }
    return hits;
}

Handle<SceneObject> PointerDispatcher::TargetAt(Vec2 screenPoint) {
    return Enabled() ? InteractableAt(screenPoint) : nullptr;
}

Handle<SceneObject> PointerDispatcher::ClickReceiverOf(Handle<SceneObject> object) {
    return ReceiverOf<IPointerClickHandler>(object);
}

void PointerDispatcher::Dispatch() {
    for (const Touch& change : Input::TouchChanges()) {
        if (Enabled())
            Follow(change);
    }
    if (!Enabled() && State().press)
        End(false);
    for (const WheelTurn& turn : Input::WheelTurns())
        Send(ReceiverOf<IWheelHandler>(TargetAt(turn.position)), &IWheelHandler::OnWheel, turn.notches);
}

} // namespace qv
