#pragma once

#include "engine/render/Picture.h"

#include <memory>

struct SDL_Window;

namespace qv {

/// What the last frame took.
struct RenderStatistics {
    int batches = 0;
    int triangles = 0;
    size_t textureBytes = 0;
};

/// Draws the running engine's scene with OpenGL ES. The game's logic never needs one, there is one at a time, and it
/// may outlive several engines. The constructors raise, with a line fit to show, when there is nothing to draw with.
class Renderer {
public:
    /// Draws into memory; it needs no display.
    Renderer();
    /// Draws into a window, which must outlive it.
    explicit Renderer(SDL_Window* window, bool verticalSync = true);
    ~Renderer();

    /// Draws the screen over `viewport` of the window, with black around it, and shows the result.
    void Present(const PixelRect& viewport);
    /// Draws the screen into memory and waits until that is done.
    void Draw();
    /// Draws the screen, and gives its pixels.
    Picture Capture();

    const RenderStatistics& Statistics() const;

    /// Begins loading, on other threads, the textures that the screen would show over `target` now, so that a renderer
    /// made meanwhile finds them ready for its first frame.
    static void StartLoadingTextures(const PixelRect& target);

private:
    class Device;

    std::unique_ptr<Device> m_pDevice;
};

} // namespace qv
