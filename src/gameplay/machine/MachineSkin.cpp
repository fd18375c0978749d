/*
 * Passes animation and skin requests on to the skeleton controller that it finds in the scene, and
 * plays the drill in step with the level's scrolling. The start of a move plays `start_down`,
 * whose completion begins the drilling loop and its sound. The end of the move stops that sound
 * and plays `stop_down`, after which the machine idles.
 */
#include "gameplay/machine/MachineSkin.h"

#include "core/events/Events.h"
#include "data/audio/AudioManager.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "events/LevelEvents.h"

namespace qv {

void MachineSkin::OnCreate() {
    m_pSkeletonController = Scene::FindComponent<MachineSkeletonController>();
    Events<LevelDepthMoveStartEvent>::Register({this, &MachineSkin::OnLevelDepthMoveStart});
    Events<LevelDepthMoveEndEvent>::Register({this, &MachineSkin::OnLevelDepthMoveEnd});
}

void MachineSkin::OnDestroy() {
    Events<LevelDepthMoveStartEvent>::Unregister({this, &MachineSkin::OnLevelDepthMoveStart});
    Events<LevelDepthMoveEndEvent>::Unregister({this, &MachineSkin::OnLevelDepthMoveEnd});
}

void MachineSkin::PlayAnim(MachineSkeletonAnimNames name, bool loop, int trackIndex) {
    if (!m_pSkeletonController)
        return;
    m_pSkeletonController->PlaySkeletonAnim(name, loop, trackIndex);
    // A loop runs until something replaces it, so nothing is queued behind it. Other tracks are
    // left out because `AddIdleAnim` queues on track 0.
    if (!loop && trackIndex == 0)
        m_pSkeletonController->AddIdleAnim();
}

void MachineSkin::PlayIdle() {
    if (m_pSkeletonController)
        m_pSkeletonController->PlayIdleAnim();
}

void MachineSkin::SetSkin(std::string_view skinname) {
    if (m_pSkeletonController)
        m_pSkeletonController->SetSkeletonSkin(skinname, false);
}

void MachineSkin::OnLevelDepthMoveStart(const LevelDepthMoveStartEvent&) {
    if (!m_pSkeletonController)
        return;
    // Goes to the controller directly: `PlayAnim` would queue the idle loop behind this animation,
    // and it returns no entry whose completion could start the drilling loop.
    m_pSkeletonController->PlaySkeletonAnim(MachineSkeletonAnimNames::start_down, false, 0)
        ->completed.Add({this, &MachineSkin::OnDrillOut});
    AudioManager::Instance()->Play("drilling_start");
}

void MachineSkin::OnDrillOut(TrackEntry&) {
    PlayAnim(MachineSkeletonAnimNames::loop_down, true, 0);
    AudioManager::Instance()->Play("drilling_loop");
}

void MachineSkin::OnLevelDepthMoveEnd(const LevelDepthMoveEndEvent&) {
    AudioManager::Instance()->Stop("drilling_loop");
    AudioManager::Instance()->Play("drilling_stop");
    PlayAnim(MachineSkeletonAnimNames::stop_down, false, 0);
}

} // namespace qv
