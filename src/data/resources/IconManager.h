#pragma once

#include "core/host/ComponentSingleton.h"

#include <map>

namespace qv {

class Image;
class SkeletonGraphic;
class Sprite;
struct SkeletonData;

/// Puts named pictures on widgets, and keeps what it has loaded for the whole run.
class IconManager final : public ComponentSingleton<IconManager> {
public:
    /// Activates the image and makes the sprite its override. A missing sprite, or a missing image, changes nothing.
    void LoadIcon(Handle<Image> image, std::string_view spriteName);
    /// Starts the graphic afresh with the skeleton of that id, if there is one.
    void LoadSkeleton(int skeletonId, Handle<SkeletonGraphic> graphic);

private:
    std::map<std::string, Asset<Sprite>, std::less<>> spriteDic;
    /// Also remembers the ids that have no skeleton.
    std::map<int, Asset<SkeletonData>> skeleton_Asset_Dic;
};

} // namespace qv
