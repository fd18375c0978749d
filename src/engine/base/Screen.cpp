/*
 * Keeps the screen's pixel size and converts between pixels and world units. The world's width is
 * fixed, so the scale follows from the pixel width alone and a taller screen shows more height.
 */
#include "engine/base/Screen.h"

#include "engine/base/Statics.h"
#include "engine/scene/Scene.h"

namespace qv {
namespace {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

} // namespace

int Screen::Width() {
    return Static<ScreenSize>().width;
}
int Screen::Height() {
    return Static<ScreenSize>().height;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero for the divisions below. The size is
    // stored before the scene is told, so its layout can read the new one.
    Static<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
    Scene::OnScreenResized();
}

Rect Screen::CanvasRect() {
    // A 720 by 1440 screen has 2/3 pixel per unit and so shows 2160 units of height.
    const float height = static_cast<float>(Height()) / PixelsPerUnit();
    return {-kCanvasWidth / 2, -height / 2, kCanvasWidth, height};
}

float Screen::PixelsPerUnit() {
    return static_cast<float>(Width()) / kCanvasWidth;
}
Vec2 Screen::WorldToScreen(Vec2 world) {
    return (world - CanvasRect().Min()) * PixelsPerUnit();
}
Vec2 Screen::ScreenToWorld(Vec2 pixels) {
    return pixels / PixelsPerUnit() + CanvasRect().Min();
}

} // namespace qv
