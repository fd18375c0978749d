#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

namespace qv {

class Camera;

/// Between the world and screen pixels, as the UI camera or a given one sees them.
class VectorUtil {
public:
    /// The screens' manager knows the UI camera, and hands down the way to ask for it.
    static void SetUICameraSource(Delegate<Handle<Camera>()> source);

    /// Without a camera the point comes back unchanged.
    static Vec2 WorldToScreenPoint(Vec3 pos);
    static Vec2 WorldToScreenPoint(Vec3 pos, Handle<Camera> uiCamera);
    /// These need a camera.
    static Vec3 ScreenToWorldPoint(Vec3 pos);
    static Vec3 ScreenToWorldPoint(Vec3 pos, Handle<Camera> uiCamera);

    static Handle<Camera> UICamera();
};

} // namespace qv
