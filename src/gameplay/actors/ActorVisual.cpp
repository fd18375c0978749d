/*
 * Unlinks view and actor from both sides before destroying the scene object.
 */
#include "gameplay/actors/ActorVisual.h"

namespace qv {

void ActorVisual::Recycle() {
    if (m_pActor && m_pActor->View().Get() == this)
        m_pActor->SetView(nullptr);
    m_pActor = nullptr;
    Object().Destroy();
}

} // namespace qv
