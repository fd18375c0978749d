#pragma once

#include "engine/base/Math.h"

namespace qv {

/// The screen in pixels, counted from its lower left corner, and the world that it shows: 1080 units wide, y up,
/// the origin at its centre.
class Screen {
public:
    static constexpr float kCanvasWidth = 1080;

    static int Width();
    static int Height();
    /// Also lays the scene out afresh.
    static void SetSize(int width, int height);

    /// What the screen shows of the world.
    static Rect CanvasRect();
    static float PixelsPerUnit();
    static Vec2 WorldToScreen(Vec2 world);
    static Vec2 ScreenToWorld(Vec2 pixels);
};

} // namespace qv
