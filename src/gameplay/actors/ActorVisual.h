#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/actors/Actor.h"

namespace qv {

/// An actor's view in the scene.
class ActorVisual : public Component, public IActorView {
public:
    void OnAttach(Handle<Actor> owner) override { m_pActor = std::move(owner); }
    void OnDetach() override { m_pActor = nullptr; }
    Handle<Actor> Owner() const override { return m_pActor; }
    void OnRecycle() override {}
    /// Leaves its actor at once. Its object lasts to the frame's end.
    void Recycle() override;

    void OnBron() override {}
    void OnActivate() override {}
    void OnDead() override {}

    /// Null when there is no owner, or the owner has no `T`.
    template <class T>
    std::shared_ptr<T> OwnerComponent() const {
        return m_pActor ? m_pActor->GetComponent<T>() : nullptr;
    }

private:
    Handle<Actor> m_pActor;
};

} // namespace qv
