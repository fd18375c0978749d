#pragma once

#include "engine/base/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Turns touches into the events of PointerHandlers.h. The topmost drawable that is a raycast target takes the touch;
/// inside a group that is not interactable it still takes it, and nobody hears of it. One finger is followed at a
/// time, so two buttons are never pressed together.
class PointerDispatcher {
public:
    static bool Enabled();
    /// While off, nothing is delivered and a press under way ends without a click; `Input` still lists the touches.
    /// The switch outlasts a scene load.
    static void SetEnabled(bool enabled);

    /// Has the object's rectangle take taps: through its first drawable, or through an invisible one.
    static void MakeTappable(SceneObject& object);

    /// Every object hit at that screen point, topmost first.
    static std::vector<Handle<SceneObject>> RaycastAll(Vec2 screenPoint);
    /// The object from which a touch at that screen point would bubble now; none when nobody would hear of it.
    static Handle<SceneObject> TargetAt(Vec2 screenPoint);
    /// The object that hears the clicks on `object`: itself, an ancestor or none.
    static Handle<SceneObject> ClickReceiverOf(Handle<SceneObject> object);

    /// Calls the method on the handlers of that one object: `Send(item, &IDragHandler::OnDrag, data)`.
    template <class Handler, class Parameter, class Argument>
    static void Send(Handle<SceneObject> object, void (Handler::*method)(Parameter), const Argument& argument) {
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            if (Handler* handler = Listening<Handler>(*object->Components()[i]))
                Guarded([&] { (handler->*method)(argument); });
        }
    }

    /// The component as a `Handler`, when it is one and hears the pointer now.
    template <class Handler>
    static Handler* Listening(Component& component) {
        Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        return handler && handler->TakesPointer() ? handler : nullptr;
    }

    /// Delivers this frame's input.
    static void Dispatch();
};

} // namespace qv
