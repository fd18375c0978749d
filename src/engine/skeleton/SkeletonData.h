#pragma once

#include "engine/resources/Resources.h"
#include "engine/tween/Curve.h"

namespace qv {

class Sprite;

/// Where a bone lies in its parent, or a picture on its bone.
struct BonePose {
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};

    Affine ToAffine() const { return Affine::Make(position, angle, scale); }
};

/// The keys of one motion of a skeleton.
struct SkeletonAnimation {
    /// The keys of one property of the bone or slot with the index `target`.
    template <class T>
    struct Timeline {
        size_t target = 0;
        Keyed<T> keys;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline<Vec2>> moves;      ///< Added to the rest position.
    std::vector<Timeline<float>> rotations; ///< Added to the rest angle.
    std::vector<Timeline<Vec2>> scales;     ///< Times the rest scale.
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<std::string>> pictures;
    /// By their time.
    std::vector<Event> events;
};

/// The rigid bones, skins and animations of "skeletons/<path>.skel"; docs/content.md describes the text.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// A parent comes before its children.
        std::optional<size_t> parent;
        BonePose rest;
    };

    struct Picture {
        std::string name;
        /// None draws nothing.
        Asset<Sprite> sprite;
        BonePose pose;
    };

    /// Shows one of its pictures at a time on a bone.
    struct Slot {
        std::string name;
        std::optional<size_t> bone;
        Color color;
        bool additive = false;
        /// Where a picture lies unless it says otherwise.
        BonePose pose;
        std::vector<Picture> pictures;
        std::string restPicture;
    };

    /// Every skin has the same slots, in drawing order.
    struct Skin {
        std::string name;
        std::vector<Slot> slots;
    };

    std::string path;
    std::vector<Bone> bones;
    /// The first is "default".
    std::vector<Skin> skins{{"default"}};
    std::vector<SkeletonAnimation> animations;

    static Asset<SkeletonData> Load(const ContentSource& source, std::string_view path);

    /// Null when there is none of that name.
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
};

} // namespace qv
