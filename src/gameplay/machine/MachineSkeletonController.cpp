/*
 * Drives the machine's skeleton through the graphic on the same object. Callers name an animation
 * by enumerator or by string, and both forms end in `Play` on the skeleton that `GetSkeleton`
 * fetches for every call. The handle to the graphic is filled in `OnCreate`, so the other methods
 * depend on that having run.
 */
#include "gameplay/machine/MachineSkeletonController.h"

#include "core/events/Events.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "events/MachineEvents.h"

namespace qv {
namespace {

// The enumerator's value is the index, so the table must keep the enum's order: `launch` is 3 and
// finds "launch". `at` throws for a value outside the table.
std::string_view NameOf(MachineSkeletonAnimNames name) {
    static constexpr std::array<std::string_view, 12> kNames{"happy",      "idle",         "injured",       "launch",
                                                             "loop_down",  "missile_left", "missile_right", "sad",
                                                             "start_down", "start_idle",   "stop_down",     "strong"};
    return kNames.at(static_cast<size_t>(name));
}

} // namespace

void MachineSkeletonController::OnCreate() {
    machine_graphic = Object().Get<SkeletonGraphic>();
}

Skeleton& MachineSkeletonController::GetSkeleton() const {
    return machine_graphic->GetSkeleton();
}

Handle<TrackEntry> MachineSkeletonController::PlaySkeletonAnim(MachineSkeletonAnimNames name, bool loop,
                                                               int trackIndex) {
    return PlaySkeletonAnim(NameOf(name), loop, trackIndex);
}

Handle<TrackEntry> MachineSkeletonController::PlaySkeletonAnim(std::string_view name, bool loop, int trackIndex) {
    return GetSkeleton().Play(trackIndex, name, loop);
}

void MachineSkeletonController::PlayIdleAnim() {
    PlaySkeletonAnim(MachineSkeletonAnimNames::idle, true, 0);
}

// Queues on track 0, the track that `PlayIdleAnim` uses, so the idle loop follows what plays there
// instead of cutting it off.
void MachineSkeletonController::AddIdleAnim() {
    GetSkeleton().Queue(0, NameOf(MachineSkeletonAnimNames::idle), true);
}

void MachineSkeletonController::AddAnimationEvent(AnimationEventListener listener) {
    GetSkeleton().event.Add(std::move(listener));
}

void MachineSkeletonController::RemoveAnimationEvent(const AnimationEventListener& listener) {
    GetSkeleton().event.Remove(listener);
}

void MachineSkeletonController::SetSkeletonSkin(std::string_view skinname, bool isfirst) {
    if (isfirst || skinname == SkinName())
        return;
    // The event is fired before the skeleton changes its skin. A name other than these three fires
    // nothing but still reaches `SetSkin`.
    if (skinname == kBrokenSkin)
        Events<MachineBrokenSkinEvent>::Fire();
    else if (skinname == kDamagedSkin)
        Events<MachineDamagedSkinEvent>::Fire();
    else if (skinname == kNormalSkin)
        Events<MachineNormalSkinEvent>::Fire();
    GetSkeleton().SetSkin(skinname);
}

const std::string& MachineSkeletonController::SkinName() const {
    return GetSkeleton().SkinName();
}

} // namespace qv
