#pragma once

#include "playtest/Playtest.h"

namespace qv {

class MachineController;

/// Plays as a patient player would. It may look at anything, but it acts by taps alone: it answers whatever screen is
/// up, throws when the rope points at something worth having, and goes on as soon as the level is complete.
class Autoplay {
public:
    explicit Autoplay(Playtest& playtest) : m_pPlaytest(playtest) {}

    /// Plays until that many more levels are finished and the HUD is on top, and gives the level then reached. Raises
    /// when it gets no further.
    int Play(int levels);

private:
    /// Takes at least one frame.
    void Act();
    bool AnswerScreen();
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
