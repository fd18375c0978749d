#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/FramePacer.h"
#include "desktop/Window.h"
#include "engine/render/Renderer.h"

namespace qv {

/// The game in a window, by the wall clock. While the window is minimised the game is paused and nothing runs.
class WindowedGame {
public:
    /// Raises, with one line for the user, when it cannot start.
    explicit WindowedGame(const LaunchOptions& options);

    /// Waits for the next frame, steps it and draws it. False once the window is closed or the game has quit.
    bool RunFrame();

private:
    Window m_pWindow;
    DesktopHost m_pHost;
    Renderer m_pRenderer;
    FramePacer m_pPacer;
};

} // namespace qv
