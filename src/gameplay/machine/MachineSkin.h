#pragma once

#include "gameplay/machine/MachineSkeletonController.h"

namespace qv {

struct LevelDepthMoveEndEvent;
struct LevelDepthMoveStartEvent;

/// The machine's looks as others reach them, and its drilling while the scene scrolls. Without a skeleton controller
/// in the scene it animates nothing.
class MachineSkin final : public Component {
public:
    /// After an animation that plays once on track 0, the machine idles again.
    void PlayAnim(MachineSkeletonAnimNames name, bool loop, int trackIndex);
    void PlayIdle();
    void SetSkin(std::string_view skinname);
    const Handle<MachineSkeletonController>& GetMachineSkeletonContrller() const { return m_pSkeletonController; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnLevelDepthMoveStart(const LevelDepthMoveStartEvent&);
    void OnDrillOut(TrackEntry&);
    void OnLevelDepthMoveEnd(const LevelDepthMoveEndEvent&);

    Handle<MachineSkeletonController> m_pSkeletonController;
};

} // namespace qv
