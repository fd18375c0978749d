#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Switches off whatever touches the machine's body: the items that it drills through on its way down.
class MachineCollider final : public Component, public IContactListener {
public:
    void OnContactEnter(Collider& other) override { other.Object().SetActive(false); }
};

} // namespace qv
