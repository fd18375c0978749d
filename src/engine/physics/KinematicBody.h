#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Marks an object that the game moves, so that the colliders on it and below it make contacts. Nothing pushes it.
/// While it sleeps or is disabled they touch nothing, though casts still hit them.
class KinematicBody final : public Component {
public:
    bool IsAwake() const { return m_bAwake && Enabled(); }
    void Sleep() { m_bAwake = false; }
    /// Whatever it overlaps then is a new contact.
    void WakeUp() { m_bAwake = true; }

private:
    bool m_bAwake = true;
};

} // namespace qv
