#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Curve.h"

namespace qv {

/// Moves, resizes or fades its object along keys, whose times count from the scene's first frame.
class TimelineTrack final : public Component {
public:
    static void Fields(auto&& field) {
        field("position", &TimelineTrack::m_pPosition);
        field("size", &TimelineTrack::m_pSize);
        field("alpha", &TimelineTrack::m_pAlpha);
    }

private:
    void OnCreate() override { Apply(); }
    void OnFrame() override;
    void Apply();

    Keyed<Vec2> m_pPosition;
    Keyed<Vec2> m_pSize;
    /// Of the object's `CanvasGroup`.
    Curve m_pAlpha;
    float m_fSeconds = 0;
};

/// What happens at one moment of a scene. Its signal is a message to the components of its parent.
class TimelineCue final : public Component {
public:
    static void Fields(auto&& field) {
        field("at", &TimelineCue::m_fAtSeconds);
        field("actor", &TimelineCue::m_pActor);
        field("animation", &TimelineCue::m_strAnimation);
        field("loop", &TimelineCue::m_bLoop);
        field("show", &TimelineCue::m_pShow);
        field("sound", &TimelineCue::m_strSound);
        field("silence", &TimelineCue::m_strSilence);
        field("signal", &TimelineCue::m_strSignal);
    }

private:
    void OnFirstFrame() override { StartRoutine(Play()); }
    Routine Play();

    float m_fAtSeconds = 0;
    Handle<SkeletonGraphic> m_pActor;
    std::string m_strAnimation;
    bool m_bLoop = false;
    Handle<SceneObject> m_pShow;
    std::string m_strSound;
    std::string m_strSilence;
    std::string m_strSignal;
};

} // namespace qv
