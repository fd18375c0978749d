#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/skeleton/Skeleton.h"

namespace qv {

/// Plays and draws a skeleton around its object's pivot, in a canvas or in the world. It stands still while disabled.
class SkeletonGraphic final : public Graphic {
public:
    static void Fields(auto&& field) {
        Graphic::Fields(field);
        field("skeleton", &SkeletonGraphic::m_pData);
        field("skin", &SkeletonGraphic::m_strInitialSkin);
        field("animation", &SkeletonGraphic::m_strInitialAnimation);
        field("loop", &SkeletonGraphic::m_bInitialLoop);
        field("timeScale", &SkeletonGraphic::m_fTimeScale);
        field("mix", &SkeletonGraphic::m_fMixSeconds);
    }

    /// Its skin, tracks and events. It is ready even before this component's `OnCreate`.
    Skeleton& GetSkeleton();

    const Asset<SkeletonData>& Data() const { return m_pData; }
    /// Takes effect with the next `Initialize`.
    void SetData(Asset<SkeletonData> data) { m_pData = std::move(data); }
    /// Starts afresh from its data, with the initial skin and animation.
    void Initialize();

    float TimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }

    void OnPopulateMesh(Mesh& mesh) override;

private:
    void OnFrame() override;

    Asset<SkeletonData> m_pData;
    std::string m_strInitialSkin;
    std::string m_strInitialAnimation;
    bool m_bInitialLoop = true;
    float m_fTimeScale = 1;
    float m_fMixSeconds = 0.1f;
    Skeleton m_pSkeleton;
    bool m_bInitialized = false;
};

} // namespace qv
