/*
 * Holds pixels that may be loaded late, on the calling thread or on another. A texture with a
 * loader knows its size at once; Pixels runs the loader, or waits for the one that StartLoading
 * began, and then drops it. An empty m_pLoad is thus what marks a texture as loaded.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <future>

namespace qv {

Texture::Texture(Picture pixels) : m_nWidth(pixels.Width()), m_nHeight(pixels.Height()), m_pPixels(std::move(pixels)) {}

Texture::Texture(int width, int height, Delegate<Picture()> load)
    : m_nWidth(width), m_nHeight(height), m_pLoad(std::move(load)) {}

const Picture& Texture::Pixels() {
    if (m_pLoad) {
        // An exception from the other thread is raised again by get, so both ways of loading fail
        // here and leave a blank picture of the promised size.
        if (!Guarded([this] { m_pPixels = m_pLoading.valid() ? m_pLoading.get() : m_pLoad(); }))
            m_pPixels = Picture(m_nWidth, m_nHeight);
        m_pLoad = nullptr;
    }
    return m_pPixels;
}

void Texture::StartLoading() {
    // The thread gets its own copy of the loader and never touches the texture.
    if (m_pLoad && !m_pLoading.valid())
        m_pLoading = std::async(std::launch::async, [load = m_pLoad] { return load(); });
}

void Texture::LoadTogether(std::span<Texture* const> textures) {
    std::vector<Texture*> waiting;
    for (Texture* texture : textures) {
        if (!texture->IsLoaded() && std::ranges::find(waiting, texture) == waiting.end())
            waiting.push_back(texture);
    }
    // A lone texture gains nothing from a thread and is left for Pixels to load when needed.
    if (waiting.size() < 2)
        return;
    for (Texture* texture : waiting)
        texture->StartLoading();
    for (Texture* texture : waiting)
        texture->Pixels();
}

void Texture::Paste(const Picture& patch, int x, int y) {
    m_pPixels.Paste(patch, x, y);
    // One range covers all pastes, with the rows between them: 4 rows at 10 and then 2 rows at 20
    // give 10 to 22.
    const Rows before = m_pChanges.value_or(Rows{y, y});
    m_pChanges = {std::min(before.begin, y), std::max(before.end, y + patch.Height())};
}

Vec2 Texture::Coordinates(Vec2 pixel) const {
    return {pixel.x / static_cast<float>(m_nWidth), pixel.y / static_cast<float>(m_nHeight)};
}

} // namespace qv
