#pragma once

#include "engine/base/Math.h"

namespace qv {

/// The finger that the dispatcher follows. Positions are screen pixels.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
};

/// A component that hears the pointer. An event goes to the object that was hit or, when no enabled component there
/// handles its kind, to the nearest ancestor with one.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// While false, events pass this component as if it were not there.
    virtual bool TakesPointer() const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler : public virtual IPointerHandler {
public:
    /// The press that began here is over, wherever and however it ended.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler : public virtual IPointerHandler {
public:
    /// Pressed and released here, with no drag between.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// A finger has landed that may become a drag.
    virtual void OnDragPossible(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

} // namespace qv
