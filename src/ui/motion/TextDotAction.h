#pragma once

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Lets the dots at the end of a text appear one a second, over and over. A text without dots gets six.
class TextDotAction final : public Component {
public:
    static void Fields(auto&& field) { field("ownerText", &TextDotAction::ownerText); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Show(1); }
    void Show(size_t dots) const;

    Handle<Text> ownerText;
    std::string orignText; ///< Without the dots.
    size_t dot = 0;        ///< 0 until it has a text.
    size_t counter = 0;
    float elapsed = 0;
};

} // namespace qv
