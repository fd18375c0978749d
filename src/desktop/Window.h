#pragma once

#include "desktop/CommandLine.h"
#include "engine/render/Picture.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace qv {

/// The centred part of a window that the game shows in: all of it from 9:16 to 9:21, and between bars otherwise.
PixelRect Letterbox(PixelSize window);
/// The largest centred part of a window that has that shape.
PixelRect Letterbox(PixelSize window, PixelSize shape);

/// A resizable window on the desktop, whose mouse and keyboard feed `Input`. It starts hidden. The game keeps the
/// shape that it started in, as a phone's screen does, because the mine is laid out for that shape.
class Window {
public:
    /// Without a size it fits the display. Raises, with one line for the user, when there is no display.
    explicit Window(std::optional<PixelSize> size);

    SDL_Window* Native() const { return m_pNative.get(); }
    PixelRect Viewport() const;
    void Show();

    /// Takes everything that has happened. While minimised it first sleeps until something does.
    void HandleEvents();
    bool IsMinimized() const { return m_bMinimized; }
    /// By the user, or by SIGINT or SIGTERM.
    bool IsClosed() const { return m_bClosed; }

private:
    /// Holds the video system open.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void HandleChange(int change);

    Video m_pVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_pNative;
    PixelSize m_pShape;
    bool m_bMinimized = false;
    bool m_bClosed = false;
};

} // namespace qv
