/*
 * Opens an SDL window and turns its events into touches, wheel turns and keystrokes for `Input`.
 * The video system starts first, then the window is made and the game's shape is fixed from its
 * first size. From then on the viewport is worked out afresh from the current window size and that
 * shape, both for drawing and for placing the mouse. Closing and minimising only set flags, which
 * the frame loop reads.
 */
#include "desktop/Window.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <fmt/format.h>

namespace qv {
namespace {

// The game's shapes, as heights for a width of nine.
constexpr int kWidthParts = 9;
constexpr int kShortestParts = 16;
constexpr int kTallestParts = 21;

constexpr PixelSize kSmallestWindow{180, 320};
constexpr int kDisplayPercent = 90;
constexpr int kIdleMilliseconds = 250;
constexpr int kMouseTouch = 0;

constexpr std::pair<SDL_Keycode, EKey> kKeys[] = {
    {SDLK_RETURN, EKey::Return}, {SDLK_KP_ENTER, EKey::Return}, {SDLK_BACKSPACE, EKey::Backspace},
    {SDLK_DELETE, EKey::Delete}, {SDLK_LEFT, EKey::Left},       {SDLK_RIGHT, EKey::Right},
    {SDLK_HOME, EKey::Home},     {SDLK_END, EKey::End},
};

// A variable that is set to nothing counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Only those with a display to talk to: left to itself, SDL falls back on a driver that shows nothing.
const char* VideoDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    return "x11";
}

// The height of 1080 stands if SDL gives no bounds. It then yields 1080 * 90 / 100 / 16 = 60
// pixels a part, so 540 by 960; whole parts keep the shape exactly 9:16.
PixelSize SizeToFitDisplay() {
    SDL_Rect display{0, 0, 0, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int part = display.h * kDisplayPercent / 100 / kShortestParts;
    return {part * kWidthParts, part * kShortestParts};
}

// A held Return counts once, while the other keys repeat, as editing text needs. Typed characters
// come separately, as text input.
void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym && !(event.repeat && key == EKey::Return))
            Input::Feed(Keystroke{key});
    }
}

} // namespace

// A window of 1000 by 900 gives a width of 900 * 9 / 16 = 506 and the full height, 247 pixels from
// the left. Neither side falls below 1.
PixelRect Letterbox(PixelSize window) {
    const int width = std::max(1, std::min(window.width, window.height * kWidthParts / kShortestParts));
    const int height = std::max(1, std::min(window.height, window.width * kTallestParts / kWidthParts));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

// Both sides of `shape` must be above zero. The inner `max` keeps the upper bound of `clamp` from
// falling below the lower one when the window has no size.
PixelRect Letterbox(PixelSize window, PixelSize shape) {
    const int width = std::clamp(window.height * shape.width / shape.height, 1, std::max(window.width, 1));
    const int height = std::clamp(window.width * shape.height / shape.width, 1, std::max(window.height, 1));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Window::Video::Video() {
    // The override priority lets this choice win over the environment variable of the same name,
    // which would beat an ordinary hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // A constructor that throws gets no destructor call, so a failed start is not matched by a
    // quit.
    if (!started)
        throw std::runtime_error("there is no display to open a window on; playtest runs the game without one");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// `m_pVideo` is declared before `m_pNative`, so video is up before the window is made and outlives
// it on the way down.
Window::Window(std::optional<PixelSize> size) : m_pNative(nullptr, SDL_DestroyWindow) {
    const auto [width, height] = size ? *size : SizeToFitDisplay();
    m_pNative.reset(SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!m_pNative)
        throw std::runtime_error(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(Native(), kSmallestWindow.width, kSmallestWindow.height);
    const PixelRect first = Letterbox({width, height});
    m_pShape = {first.width, first.height};
}

PixelRect Window::Viewport() const {
    PixelSize size;
    SDL_GetWindowSize(Native(), &size.width, &size.height);
    return Letterbox(size, m_pShape);
}

void Window::Show() {
    SDL_ShowWindow(Native());
}

void Window::HandleEvents() {
    // With a null event the wait leaves what arrived in the queue, for the loop below to take. The
    // timeout lets the frame loop go on turning.
    if (m_bMinimized)
        SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_bClosed = true; break;
    case SDL_WINDOWEVENT: HandleChange(event.window.event); break;
    case SDL_KEYDOWN: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::Feed(Keystroke{.text = event.text.text}); break;
    default: HandleMouse(event);
    }
}

void Window::HandleMouse(const SDL_Event& event) const {
    // SDL counts rows down from the window's top, the game up from the viewport's bottom. The half
    // aims at the pixel's centre: in a viewport 960 high at the top, row 0 becomes 959.5 and row
    // 959 becomes 0.5.
    const auto onScreen = [view = Viewport()](int x, int y) {
        return Vec2{static_cast<float>(x - view.x) + 0.5f, static_cast<float>(view.y + view.height - y) - 0.5f};
    };
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (button && event.button.button == SDL_BUTTON_LEFT) {
        const ETouchPhase phase = event.button.state == SDL_PRESSED ? ETouchPhase::Began : ETouchPhase::Ended;
        Input::Feed(Touch{kMouseTouch, onScreen(event.button.x, event.button.y), phase});
    } else if (event.type == SDL_MOUSEMOTION) {
        Input::Feed(Touch{kMouseTouch, onScreen(event.motion.x, event.motion.y), ETouchPhase::Moved});
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Feed(WheelTurn{onScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    }
}

void Window::HandleChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: m_bMinimized = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_bMinimized = false; break;
    }
}

} // namespace qv
