/*
 * Advances a skeleton by the scaled frame time and draws its pieces as sprites, tinted with the
 * graphic's color. Both steps go through `GetSkeleton`, which sets the skeleton up on first use,
 * so either may come first.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/base/Time.h"
#include "engine/render/Mesh.h"

namespace qv {

Skeleton& SkeletonGraphic::GetSkeleton() {
    if (!m_bInitialized)
        Initialize();
    return m_pSkeleton;
}

void SkeletonGraphic::Initialize() {
    // A direct call counts too, so a later `GetSkeleton` does not start afresh.
    m_bInitialized = true;
    m_pSkeleton.Reset(m_pData);
    m_pSkeleton.SetMixSeconds(m_fMixSeconds);
    if (m_pData && !m_strInitialSkin.empty())
        m_pSkeleton.SetSkin(m_strInitialSkin);
    if (m_pData && !m_strInitialAnimation.empty())
        m_pSkeleton.Play(0, m_strInitialAnimation, m_bInitialLoop);
}

void SkeletonGraphic::OnFrame() {
    GetSkeleton().Advance(Time::DeltaTime() * m_fTimeScale);
}

void SkeletonGraphic::OnPopulateMesh(Mesh& mesh) {
    for (const Skeleton::Piece& piece : GetSkeleton().Pieces()) {
        mesh.SetBlend(piece.additive ? EBlend::Additive : EBlend::Normal);
        mesh.AddSprite(*piece.sprite, piece.placement, piece.color * GetColor());
    }
}

} // namespace qv
