#pragma once

#include "engine/render/ScreenPass.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

/// A fade that darkens the picture only while it runs. A fade-in ends by itself; a fade-out holds the screen black
/// until `Stop`. The live one is `Global<BlackScreenPass>`.
class BlackScreenPass final : public Tracked {
public:
    explicit BlackScreenPass(float factor);

    /// `duration` is seconds.
    void FadeIn(float duration) { Begin(true, duration); }
    void FadeOut(float duration) { Begin(false, duration); }
    void Stop();
    /// From 0, black, to 1, the picture unchanged.
    float Factor() const { return m_fFactor; }

    /// Advances the fade by one frame, and applies it to that frame's picture.
    void Execute();

private:
    void Begin(bool fadeIn, float duration);

    ScreenPass m_pPass;
    float m_fDuration = 0.5f;
    bool m_bRun = false;
    bool m_bFadeIn = false;
    float m_fFactor;
};

/// Makes a `BlackScreenPass` and runs it once a frame.
class BlackScreenPassFeature final : public Component {
public:
    /// The one material that the renderer has for a pass: it multiplies the picture by the factor.
    static constexpr std::string_view kFadeMaterial = "Tamrex/BlackScreen";

    static void Fields(auto&& field) {
        field("mat", &BlackScreenPassFeature::mat);
        field("factor", &BlackScreenPassFeature::factor);
    }

    void Create() { m_ScriptablePass.emplace(factor); }
    /// Without a material that the renderer knows, it only warns.
    void AddRenderPasses();

private:
    void OnCreate() override { Create(); }
    void OnLateFrame() override { AddRenderPasses(); }
    void OnDisable() override { m_ScriptablePass->Stop(); }

    std::string mat;
    float factor = 1;
    std::optional<BlackScreenPass> m_ScriptablePass;
};

} // namespace qv
