#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

#include <string>

namespace qv {

class Skeleton;
class SkeletonGraphic;
class TrackEntry;

/// Each is named as its animation is.
enum class MachineSkeletonAnimNames {
    happy,
    idle,
    injured,
    launch,
    loop_down,
    missile_left,
    missile_right,
    sad,
    start_down,
    start_idle,
    stop_down,
    strong
};

/// Plays the machine's animations and switches its skin. Track 0 is the body and the face; track 1 the launchers.
class MachineSkeletonController final : public Component {
public:
    using AnimationEventListener = Delegate<void(TrackEntry&, const std::string&)>;

    static constexpr std::string_view kNormalSkin = "normal";
    static constexpr std::string_view kDamagedSkin = "damaged";
    static constexpr std::string_view kBrokenSkin = "broken";

    Handle<TrackEntry> PlaySkeletonAnim(MachineSkeletonAnimNames name, bool loop, int trackIndex);
    Handle<TrackEntry> PlaySkeletonAnim(std::string_view name, bool loop, int trackIndex);
    void PlayIdleAnim();
    /// Idles once the current animation has completed.
    void AddIdleAnim();

    void AddAnimationEvent(AnimationEventListener listener);
    void RemoveAnimationEvent(const AnimationEventListener& listener);

    /// Announces the skin and puts it on. Nothing happens for the skin that is on, or when `isfirst`.
    void SetSkeletonSkin(std::string_view skinname, bool isfirst);
    const std::string& SkinName() const;

private:
    void OnCreate() override;
    Skeleton& GetSkeleton() const;

    Handle<SkeletonGraphic> machine_graphic;
};

} // namespace qv
