#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Narrows a camera's viewport to the design's shape, leaving bars.
class ScreenAspectFit final : public Component {
public:
    /// `WIDTH` allows bars above and below, `HEIGHT` left and right.
    enum class EFitMode { WIDTH = 1, HEIGHT = 2, BOTH = 3 };

    static void Fields(auto&& field) {
        field("useCavansResolution", &ScreenAspectFit::useCavansResolution);
        field("targetCamera", &ScreenAspectFit::targetCamera);
        field("fitMode", &ScreenAspectFit::fitMode);
    }

    /// It never fits by itself.
    void FitScreen();

private:
    void OnFirstFrame() override;
    Vec2 DesignSize();

    bool useCavansResolution = false;
    Handle<Camera> targetCamera;
    EFitMode fitMode = EFitMode::BOTH;
    Handle<CanvasScaler> canvasScaler;
};

inline EnumNames<ScreenAspectFit::EFitMode> NamesOf(ScreenAspectFit::EFitMode) {
    using enum ScreenAspectFit::EFitMode;
    return {{"width", WIDTH}, {"height", HEIGHT}, {"both", BOTH}};
}

/// Shrinks the particle systems below it on a screen that is narrower than the design.
class UIParticleScale final : public Component {
private:
    struct ScaleData {
        Handle<SceneObject> transform;
        Vec3 beginScale = Vec3::All(1);
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<ScaleData> scaleDatas;
};

/// Asks for 60 frames a second, in step with the display. It shows nothing.
class FPSDisplay final : public Component {
private:
    void OnCreate() override;
};

} // namespace qv
