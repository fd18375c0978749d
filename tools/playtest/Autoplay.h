#pragma once

#include "playtest/Playtest.h"

namespace qv {

class GuideUIPanel;
class MachineController;

/// Plays as a patient player would. It may look at anything, but it acts by taps alone: it answers whatever screen is
/// up, throws when the rope points at something worth having, and goes on as soon as the level is complete.
class Autoplay {
public:
    explicit Autoplay(Playtest& playtest) : m_pPlaytest(playtest) {}

    /// Plays until that many more levels are finished and the HUD or the guide is on top, and gives the level then
    /// reached. Raises when it gets no further.
    int Play(int levels);

    /// One move, or one wait. It takes at least a frame.
    void Act();

private:
    bool AnswerScreen();
    /// Taps where the hand points, or else on a dialog's mark. False while the guide shows neither.
    bool FollowGuide(const GuideUIPanel& guide);
    bool Mine(MachineController& machine);
    bool IsWorthThrowing(MachineController& machine);
    /// False when no tap would reach such an object.
    bool TryTap(std::string_view path);

    Playtest& m_pPlaytest;
    float m_fLastAngle = 0;
    /// Since the last throw; the longer, the less choosy it is.
    float m_fSwingSeconds = 0;
};

} // namespace qv
