#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

/// What the test ads look like: a banner, a native panel and a full-screen ad, on a canvas of their own that outlasts
/// the scenes. The banner and the panel let taps through, and fade away while a button lies under them.
class TestAdScreen final : public Component {
public:
    enum class EStrip { Banner, Native };

    static Handle<TestAdScreen> Create();

    /// The area is in design units, from the screen's lower left corner.
    void ShowStrip(EStrip which, const Rect& area);
    void HideStrip(EStrip which);

    void ShowFullScreen(std::string_view title, std::string_view icon);
    /// 0 to 1.
    void SetProgress(float share);
    void HideFullScreen();

private:
    struct Strip {
        Handle<SceneObject> object;
        bool coversButton = false;
        float secondsToCheck = 0;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    Strip& StripOf(EStrip strip) { return m_pStrips[static_cast<size_t>(strip)]; }

    std::array<Strip, 2> m_pStrips;
    Handle<SceneObject> m_pFullScreen;
};

} // namespace qv
