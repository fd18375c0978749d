/*
 * Draws the batches that a Batcher builds for a target area, through SDL's OpenGL ES 2 renderer,
 * into a window or into a texture in memory. Present, Draw and Capture all come down to
 * Device::DrawFrame, which loads what is missing, clears to black and draws the batches in their
 * order. The device keeps an SDL copy of each texture it has drawn, uploads changed rows to it
 * when it is next used, and drops it in the first frame after the source is gone.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/SdlPointer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/format.h>

namespace qv {
namespace {

using DeviceTexture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

constexpr int kBytesPerPixel = sizeof(Pixel);

void Require(bool succeeded, std::string_view what) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// The video subsystem and a window that never shows, which is all that OpenGL ES needs to draw into memory.
class HiddenWindow {
public:
    HiddenWindow() {
        // Nobody would read the quit event into which SDL turns an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override outranks a driver chosen in the environment, so no display is needed even
        // where one is named.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hints are put back before the result is checked, so that a failed start does not
        // leave them set for the rest of the program.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        Require(started, "start drawing off screen");
        // A failure leaves the pointer null, which the constructor of Device reports.
        m_pWindow.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    }

    ~HiddenWindow() {
        // The window has to go before the subsystem that owns its driver; left to the member's own
        // destructor, it would go after.
        m_pWindow.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* Get() const { return m_pWindow.get(); }

private:
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_pWindow;
};

// SDL takes a driver by its place in the list, which differs between builds, so it is looked up by
// name.
int GlesDriverIndex() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(index, &driver) == 0 && driver.name == std::string_view("opengles2"))
            return index;
    }
    throw std::runtime_error("cannot draw: this SDL has no OpenGL ES 2 renderer");
}

SDL_BlendMode BlendModeOf(const Batch& batch) {
    if (!batch.blended)
        return SDL_BLENDMODE_NONE;
    // The source is added whole because its colour is already premultiplied. A source of 0.25 with
    // alpha 0.5 over 0.6 gives 0.25 + 0.3 = 0.55; with alpha 0, as additive corners have, it gives
    // 0.85.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

PixelRect WholeScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

} // namespace

/// SDL's renderer, with its copies of the textures.
class Renderer::Device {
public:
    /// Without a window it makes a hidden one.
    Device(SDL_Window* window, bool verticalSync) {
        if (!window)
            window = m_pHiddenWindow.emplace().Get();
        Require(window, "open a surface to draw on");
        // Has to be set before the renderer is created, since SDL reads it then.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        m_pSdl.reset(SDL_CreateRenderer(window, GlesDriverIndex(), verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0));
        Require(m_pSdl != nullptr, "start OpenGL ES 2");
    }

    const RenderStatistics& Statistics() const { return m_pStatistics; }

    void Present(const PixelRect& viewport) {
        SDL_SetRenderTarget(m_pSdl.get(), nullptr);
        DrawFrame(viewport);
        SDL_RenderPresent(m_pSdl.get());
    }

    /// Draws the screen into memory, and reads that much back from its top left corner.
    void DrawAndRead(Pixel* pixels, int width, int height) {
        const PixelRect screen = WholeScreen();
        if (!m_pTarget || m_vTargetSize != screen.Size()) {
            m_pTarget = CreateTexture(SDL_TEXTUREACCESS_TARGET, screen.width, screen.height);
            // Noted after the texture is made, so that a failure there leaves the old texture and
            // its size in step.
            m_vTargetSize = screen.Size();
        }
        Require(SDL_SetRenderTarget(m_pSdl.get(), m_pTarget.get()) == 0, "draw into memory");
        DrawFrame(screen);

        const SDL_Rect area{0, 0, width, height};
        const int result =
            SDL_RenderReadPixels(m_pSdl.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels, width * kBytesPerPixel);
        // The window becomes the target again before the result is checked, so a failed read does
        // not leave later drawing in memory.
        SDL_SetRenderTarget(m_pSdl.get(), nullptr);
        Require(result == 0, "read the screen back");
    }

private:
    struct Copy {
        Handle<Texture> source;
        DeviceTexture texture;
    };

    void DrawFrame(const PixelRect& target) {
        const std::span<const Batch> batches = m_pBatcher.Build(target);
        // Erasing a copy also destroys its SDL texture. It must come before the sizes are added up
        // below, which follows each source without a check.
        std::erase_if(m_pCopies, [](const Copy& copy) { return !copy.source; });

        // The pages of an atlas are decoded when first drawn, which takes long enough to be worth doing together.
        m_pTextures.clear();
        for (const Batch& batch : batches) {
            if (batch.texture && !batch.texture->IsLoaded())
                m_pTextures.push_back(batch.texture);
        }
        Texture::LoadTogether(m_pTextures);

        // Starts the counts afresh; DrawBatch adds the triangles. The bytes cover every copy still
        // kept, drawn in this frame or not, but not the target in memory.
        m_pStatistics = {.batches = static_cast<int>(batches.size())};
        // The clear ignores the viewport, which is what makes the border around it black.
        SDL_SetRenderDrawColor(m_pSdl.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_pSdl.get());
        for (const Batch& batch : batches)
            DrawBatch(batch);
        for (const Copy& copy : m_pCopies)
            m_pStatistics.textureBytes +=
                static_cast<size_t>(copy.source->Width() * copy.source->Height()) * kBytesPerPixel;
    }

    void DrawBatch(const Batch& batch) {
        // Without corners there is no first one to point SDL at.
        if (batch.corners.empty())
            return;
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer's drawing state, so it is set in one place or the other.
        SDL_Texture* texture = batch.texture ? CopyOf(*batch.texture) : nullptr;
        if (texture)
            SDL_SetTextureBlendMode(texture, BlendModeOf(batch));
        else
            SDL_SetRenderDrawBlendMode(m_pSdl.get(), BlendModeOf(batch));

        constexpr int kStride = sizeof(Batch::Corner);
        const Batch::Corner& first = batch.corners.front();
        const int count = static_cast<int>(batch.corners.size());
        // SDL reads position, colour and texture point straight out of the batch's corners,
        // stepping by their size. The colour must therefore be four bytes in the order of
        // SDL_Color. With no indices, three corners in a row make a triangle.
        SDL_RenderGeometryRaw(m_pSdl.get(), texture, &first.pixel.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride, count,
                              nullptr, 0, 0);
        m_pStatistics.triangles += count / 3;
    }

    SDL_Texture* CopyOf(Texture& source) {
        std::optional<Texture::Rows> stale = source.TakeChanges();
        auto copy = std::ranges::find(m_pCopies, &source, [](const Copy& each) { return each.source.Get(); });
        if (copy == m_pCopies.end()) {
            // Inserting may move the whole vector, so the search result is replaced by the
            // iterator that insert returns.
            copy = m_pCopies.insert(
                copy, {&source, CreateTexture(SDL_TEXTUREACCESS_STATIC, source.Width(), source.Height())});
            // A new copy has no contents yet, so it takes the full height whatever rows were
            // reported as changed.
            stale = {0, source.Height()};
        }
        if (stale) {
            // Rows 10 to 14 give a rectangle at y = 10 of height 4, and the upload reads from the
            // source's row 10 on.
            const SDL_Rect rows{0, stale->begin, source.Width(), stale->end - stale->begin};
            SDL_UpdateTexture(copy->texture.get(), &rows, &source.Pixels().At(0, rows.y), rows.w * kBytesPerPixel);
        }
        return copy->texture.get();
    }

    DeviceTexture CreateTexture(SDL_TextureAccess access, int width, int height) {
        DeviceTexture texture(SDL_CreateTexture(m_pSdl.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
        Require(texture != nullptr, "make a texture");
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Members are destroyed from the last to the first, so the order here matters: textures go
    // before the renderer, and the renderer before its window.
    std::optional<HiddenWindow> m_pHiddenWindow;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_pSdl;
    std::vector<Copy> m_pCopies;
    /// Of one frame, kept to spare allocations.
    std::vector<Texture*> m_pTextures;
    DeviceTexture m_pTarget;
    Vec2 m_vTargetSize;
    Batcher m_pBatcher;
    RenderStatistics m_pStatistics;
};

Renderer::Renderer() : Renderer(nullptr, false) {}

Renderer::Renderer(SDL_Window* window, bool verticalSync) : m_pDevice(std::make_unique<Device>(window, verticalSync)) {}

// Defined here because the unique_ptr needs the complete Device to delete it.
Renderer::~Renderer() = default;

void Renderer::Present(const PixelRect& viewport) {
    m_pDevice->Present(viewport);
}

// Reads one pixel back, since a read cannot finish before the drawing it depends on.
void Renderer::Draw() {
    Pixel corner;
    m_pDevice->DrawAndRead(&corner, 1, 1);
}

Picture Renderer::Capture() {
    Picture picture(Screen::Width(), Screen::Height());
    m_pDevice->DrawAndRead(picture.Data(), picture.Width(), picture.Height());
    return picture;
}

const RenderStatistics& Renderer::Statistics() const {
    return m_pDevice->Statistics();
}

// Uses a batcher of its own and no device, so it can run before a renderer exists.
void Renderer::StartLoadingTextures(const PixelRect& target) {
    Batcher batcher;
    for (const Batch& batch : batcher.Build(target)) {
        if (batch.texture)
            batch.texture->StartLoading();
    }
}

} // namespace qv
