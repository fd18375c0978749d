#pragma once

#include "engine/scene/Component.h"

namespace qv {

class SkeletonGraphic;
class TrackEntry;

/// Plays animations and switches skins, by name, on the skeleton of its own object. Without one it does nothing.
class SkeletonComponent : public Component {
public:
    /// Replaces what the track played.
    Handle<TrackEntry> PlaySkeletonAnim(std::string_view animation, bool loop, int trackIndex = 0) const;
    void SetSkeletonSkin(std::string_view skin) const;
};

/// The same for a skeleton on a screen; the engine draws both kinds with one graphic.
class SkeletonUIComponent final : public SkeletonComponent {};

class SkeletonUtil {
public:
    /// Gives the graphic that skeleton, if there is one, without starting it afresh.
    static void LoadSkeletonAsset(Handle<SkeletonGraphic> graphic, std::string_view assetName);
};

} // namespace qv
