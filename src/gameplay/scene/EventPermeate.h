#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace qv {

/// Passes the pointer's events through its object to the buried items under it. A press also counts as their click.
class EventPermeate final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler {
public:
    static void Fields(auto&& field) { field("IsPermeate", &EventPermeate::IsPermeate); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    bool IsPermeate = false;

private:
    template <class Handler>
    void PassEvent(const PointerEventData& data, void (Handler::*method)(const PointerEventData&)) const;
};

} // namespace qv
