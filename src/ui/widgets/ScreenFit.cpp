/*
 * Adapts cameras, particle scales and the frame rate to the screen. FitScreen() asks for the
 * design size, which may also find the canvas scaler that it then sets, and centres the viewport.
 * The particle scales are recorded at creation and applied on the first frame.
 */
#include "ui/widgets/ScreenFit.h"

#include "data/tables/SysConfiguration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"

namespace qv {

void ScreenAspectFit::FitScreen() {
    const Vec2 design = DesignSize();
    const float designAspect = design.x / design.y;
    const float screenAspect = ScreenAspects().SCREEN_ASPECT;
    const bool isWider = screenAspect >= designAspect;
    // WIDTH stops here on wider or equal screens and HEIGHT on narrower ones, before the scaler or
    // the viewport is touched.
    if (!targetCamera || fitMode == (isWider ? EFitMode::WIDTH : EFitMode::HEIGHT))
        return;
    if (canvasScaler)
        canvasScaler->SetMatchWidthOrHeight(isWider ? 1 : 0);
    // A design of 0.5 on a screen of 0.625 gets 0.8 of the width, from 0.1 to 0.9.
    const Vec2 share = isWider ? Vec2{designAspect / screenAspect, 1} : Vec2{1, screenAspect / designAspect};
    targetCamera->SetViewport({(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y});
}

void ScreenAspectFit::OnFirstFrame() {
    if (!targetCamera)
        targetCamera = Object().Get<Camera>();
}

Vec2 ScreenAspectFit::DesignSize() {
    if (const Handle<SceneObject> canvas = useCavansResolution ? Scene::Find("Canvas") : nullptr)
        canvasScaler = canvas->Get<CanvasScaler>();
    return canvasScaler ? canvasScaler->ReferenceResolution()
                        : Vec2{SysConfiguration::DESIGN_WIDTH, SysConfiguration::DESIGN_HEIGHT};
}

void UIParticleScale::OnCreate() {
    for (const Handle<ParticleSystem>& particles : Object().GetAllInChildren<ParticleSystem>(true))
        scaleDatas.push_back({&particles->Object(), particles->Object().LocalScale()});
}

void UIParticleScale::OnFirstFrame() {
    // Capped at 1, so wider screens keep the recorded scale.
    const float factor = std::min(1.f, ScreenAspects().SCREEN_ASPECT / SysConfiguration::DESIGN_ASPECT);
    for (const ScaleData& data : scaleDatas) {
        if (data.transform)
            data.transform->SetLocalScale(data.beginScale * factor);
    }
}

void FPSDisplay::OnCreate() {
    Application::SetVSyncCount(1);
    Application::SetTargetFrameRate(60);
}

} // namespace qv
