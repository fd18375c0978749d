#pragma once

#include "engine/render/Sprite.h"

#include <map>

namespace qv {

/// The sprites that "<folder>/index.txt" lists, on the pages beside it:
///
///     page 0.png size=2048,2048 white=4,4
///         sprite ui/panel at=12,2 pixels=320,320 size=320,320 slice=110,110,110,116
///             alias ui/frame
class Atlas {
public:
    /// Null when there is no index. Raises `ContentError`.
    static Asset<Atlas> Load(const ContentSource& source, std::string_view folder);

    /// Whatever the name's case; null when there is no such sprite.
    Asset<Sprite> Find(std::string_view name) const;

private:
    void AddSprite(const Outline& line, const std::shared_ptr<Texture>& page);

    std::map<std::string, Asset<Sprite>> m_pSprites;
};

} // namespace qv
