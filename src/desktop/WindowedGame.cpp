#include "desktop/WindowedGame.h"

#include "engine/base/Screen.h"
#include "engine/system/Application.h"

namespace qv {
namespace {

LaunchOptions ForWindow(const PixelRect& viewport, LaunchOptions options) {
    options.size = PixelSize{viewport.width, viewport.height};
    options.audible = true;
    return options;
}

/// Made after the first scene has loaded, so that the pictures of its first frame are read while OpenGL starts.
Renderer RendererFor(const Window& window) {
    Renderer::StartLoadingTextures(window.Viewport());
    return Renderer(window.Native());
}

} // namespace

WindowedGame::WindowedGame(const LaunchOptions& options)
    : m_pWindow(options.size), m_pHost(ForWindow(m_pWindow.Viewport(), options)), m_pRenderer(RendererFor(m_pWindow)) {
    m_pWindow.Show();
}

bool WindowedGame::RunFrame() {
    // The frames of the start only wait for one another until the first screen is up, so they need no even pace.
    const float seconds = m_pPacer.WaitForFrame(Application::TargetFrameRate(), !Application::IsFirstScreenUp());
    m_pWindow.HandleEvents();
    m_pHost.SetPaused(m_pWindow.IsMinimized());
    if (!m_pWindow.IsMinimized()) {
        const PixelRect viewport = m_pWindow.Viewport();
        if (viewport.width != Screen::Width() || viewport.height != Screen::Height())
            Screen::SetSize(viewport.width, viewport.height);
        m_pHost.Step(seconds);
        m_pRenderer.Present(viewport);
    }
    return !m_pWindow.IsClosed() && !Application::IsQuitRequested();
}

} // namespace qv
