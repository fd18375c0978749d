/*
 * Converts points through a given camera or the UI camera. The latter is asked for anew on each
 * call, from a source held in one shared static, so a change of camera needs no new source.
 */
#include "core/scene/VectorUtil.h"

#include "engine/base/Statics.h"
#include "engine/render/Camera.h"

namespace qv {
namespace {

struct Hooks {
    Delegate<Handle<Camera>()> uiCamera;
};

} // namespace

void VectorUtil::SetUICameraSource(Delegate<Handle<Camera>()> source) {
    Static<Hooks>().uiCamera = std::move(source);
}

Handle<Camera> VectorUtil::UICamera() {
    return Static<Hooks>().uiCamera();
}

Vec2 VectorUtil::WorldToScreenPoint(Vec3 pos) {
    return WorldToScreenPoint(pos, UICamera());
}

Vec2 VectorUtil::WorldToScreenPoint(Vec3 pos, Handle<Camera> uiCamera) {
    return uiCamera ? uiCamera->WorldToScreen(pos.XY()) : pos.XY();
}

Vec3 VectorUtil::ScreenToWorldPoint(Vec3 pos) {
    return ScreenToWorldPoint(pos, UICamera());
}

Vec3 VectorUtil::ScreenToWorldPoint(Vec3 pos, Handle<Camera> uiCamera) {
    // The camera converts x and y; z passes through unchanged.
    return {uiCamera->ScreenToWorld(pos.XY()), pos.z};
}

} // namespace qv
