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

protected:
    /// The skeleton of its object, taken at the creation step. While there is none it is looked for at each call, so
    /// that an object that has never been active can be set up too.
    virtual SkeletonGraphic* Skeleton() const { return Take(m_pSkeletonAnimation); }
    SkeletonGraphic* Take(Handle<SkeletonGraphic>& held) const;

private:
    void OnCreate() override { Skeleton(); }

    mutable Handle<SkeletonGraphic> m_pSkeletonAnimation;
};

/// The same for a skeleton on a screen; the engine draws both kinds with one graphic.
class SkeletonUIComponent final : public SkeletonComponent {
private:
    SkeletonGraphic* Skeleton() const override { return Take(m_pSkeletonGraphic); }

    mutable Handle<SkeletonGraphic> m_pSkeletonGraphic;
};

class SkeletonUtil {
public:
    /// Gives the graphic that skeleton, if there is one, without starting it afresh.
    static void LoadSkeletonAsset(Handle<SkeletonGraphic> graphic, std::string_view assetName);
};

} // namespace qv
