/*
 * Keeps a shared list of the enabled cameras and works out from it what is seen and where it lies
 * on the screen. `OnEnable` and `OnDisable` maintain the list, whose order decides which camera
 * `Main` falls back on. It holds bare pointers, so a camera must be disabled before it is
 * destroyed.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/base/Statics.h"
#include "engine/scene/SceneObject.h"

namespace qv {
namespace {

struct EnabledCameras : std::vector<Camera*> {};

CameraView ViewThrough(const Rect& shares) {
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return {Rect::Between(shares.Min() * screen, shares.Max() * screen)};
}

} // namespace

float CameraView::PixelsPerUnit() const {
    // At least one pixel, because `WorldRect` and `ScreenToWorld` divide by the result.
    return std::max(viewport.width, 1.f) / Screen::kCanvasWidth;
}

Rect CameraView::WorldRect() const {
    // The width comes out as the canvas's and the height follows the viewport's shape: 1000 by
    // 2000 pixels show twice as much height as width.
    const Vec2 half = viewport.Size() / PixelsPerUnit() / 2;
    return Rect::Between(-half, half);
}

Handle<Camera> Camera::Main() {
    const EnabledCameras& cameras = Static<EnabledCameras>();
    for (Camera* camera : cameras) {
        if (camera->Object().Tag() == "MainCamera")
            return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::MainView() {
    const Handle<Camera> camera = Main();
    return camera ? camera->View() : ViewThrough({0, 0, 1, 1});
}

uint32_t Camera::VisibleLayers() {
    const EnabledCameras& cameras = Static<EnabledCameras>();
    // Starts from no layers when there are cameras, so that only their masks count.
    uint32_t layers = cameras.empty() ? kAllLayers : 0;
    for (const Camera* camera : cameras)
        layers |= camera->m_nCullingMask;
    return layers;
}

CameraView Camera::View() const {
    return ViewThrough(m_pViewport);
}

void Camera::OnEnable() {
    Static<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<EnabledCameras>(), this);
}

} // namespace qv
