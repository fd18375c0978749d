#pragma once

#include "core/host/Singleton.h"
#include "engine/base/Screen.h"

namespace qv {

/// The design resolution, and how the screen compared with it when this was made.
struct ScreenAspects {
    static constexpr float DESIGN_WIDTH = 1080;
    static constexpr float DESIGN_HEIGHT = 1920;
    static constexpr float DESIGN_ASPECT = DESIGN_WIDTH / DESIGN_HEIGHT;

    ScreenAspects() : ScreenAspects(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) {}
    ScreenAspects(float width, float height)
        : ASPECT_WIDTH(DESIGN_WIDTH / width), ASPECT_HEIGHT(DESIGN_HEIGHT / height), SCREEN_ASPECT(width / height),
          CAMERA_ASPECT_WIDTH(DESIGN_WIDTH / (ASPECT_HEIGHT * width)),
          CAMERA_ASPECT_HGITH(DESIGN_HEIGHT / (ASPECT_WIDTH * height)) {}

    /// Design units to a pixel, across and down.
    float ASPECT_WIDTH;
    float ASPECT_HEIGHT;
    float SCREEN_ASPECT;
    float CAMERA_ASPECT_WIDTH;
    float CAMERA_ASPECT_HGITH;
};

/// The screen's measures for the widgets that fit themselves to it.
class SysConfiguration : public Singleton<SysConfiguration>, public ScreenAspects {};

} // namespace qv
