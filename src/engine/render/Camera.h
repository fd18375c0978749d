#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// How the world lies on the screen: the canvas's width fills the viewport, with the origin at its centre.
struct CameraView {
    /// In screen pixels.
    Rect viewport;

    float PixelsPerUnit() const;
    Rect WorldRect() const;
    Vec2 WorldToScreen(Vec2 world) const { return viewport.Center() + world * PixelsPerUnit(); }
    Vec2 ScreenToWorld(Vec2 pixels) const { return (pixels - viewport.Center()) / PixelsPerUnit(); }
};

/// Chooses what is drawn, and where. The scene is drawn once, through the main camera's viewport, with every layer
/// that some camera sees. Without a camera, everything shows on the whole screen.
class Camera final : public Component {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    static void Fields(auto&& field) { field("background", &Camera::m_vBackground); }

    /// The enabled camera tagged "MainCamera", or else the oldest enabled one.
    static Handle<Camera> Main();
    static CameraView MainView();
    static uint32_t VisibleLayers();

    /// One bit for each layer id.
    uint32_t CullingMask() const { return m_nCullingMask; }
    void SetCullingMask(uint32_t mask) { m_nCullingMask = mask; }
    /// In shares of the screen.
    const Rect& Viewport() const { return m_pViewport; }
    void SetViewport(const Rect& viewport) { m_pViewport = viewport; }
    Color Background() const { return m_vBackground; }

    CameraView View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 pixels) const { return View().ScreenToWorld(pixels); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t m_nCullingMask = kAllLayers;
    Rect m_pViewport{0, 0, 1, 1};
    Color m_vBackground{0, 0, 0, 1};
};

} // namespace qv
