/*
 * Casts a ray at the pointer's position and sends the event on to the hit objects that carry a
 * `BuriedItem`.
 */
#include "gameplay/scene/EventPermeate.h"

#include "engine/input/PointerDispatcher.h"
#include "gameplay/actors/BuriedItem.h"

namespace qv {

template <class Handler>
void EventPermeate::PassEvent(const PointerEventData& data, void (Handler::*method)(const PointerEventData&)) const {
    const std::vector<Handle<SceneObject>> hits = PointerDispatcher::RaycastAll(data.position);
    // With two hits or fewer nothing is sent, even if a buried item is among them.
    if (!IsPermeate || hits.size() <= 2)
        return;
    for (const Handle<SceneObject>& hit : hits) {
        if (hit && hit->Peek<BuriedItem>())
            PointerDispatcher::Send(hit, method, data);
    }
}

void EventPermeate::OnPointerDown(const PointerEventData& data) {
    PassEvent(data, &IPointerDownHandler::OnPointerDown);
    // Follows the press with a click for the same data, and casts a ray of its own to find the
    // receivers.
    PassEvent(data, &IPointerClickHandler::OnPointerClick);
}

void EventPermeate::OnPointerUp(const PointerEventData& data) {
    PassEvent(data, &IPointerUpHandler::OnPointerUp);
}

void EventPermeate::OnDrag(const PointerEventData& data) {
    PassEvent(data, &IDragHandler::OnDrag);
}

} // namespace qv
