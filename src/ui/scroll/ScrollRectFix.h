#pragma once

#include "engine/canvas/ScrollRect.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// Holds a scroll area at its start, by putting it back there every `checkIntval` seconds.
class ScrollRectFixFront : public Component {
public:
    static void Fields(auto&& field) {
        field("scrollRect", &ScrollRectFixFront::scrollRect);
        field("content", &ScrollRectFixFront::content);
        field("checkIntval", &ScrollRectFixFront::checkIntval);
    }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

    Handle<ScrollRect> scrollRect;
    Handle<SceneObject> content;
    float normalizedPosition = 0;
    Vec2 scrollPostion;

private:
    float checkIntval = 0.2f;
    float elapsed = 0;
};

/// Holds it where it was when first enabled, or, with `scrollRect` and `content` set, where the template says.
class ScrollRectFixPos final : public ScrollRectFixFront {
public:
    static void Fields(auto&& field) {
        ScrollRectFixFront::Fields(field);
        field("normalizedPosition", &ScrollRectFixPos::normalizedPosition);
        field("scrollPostion", &ScrollRectFixPos::scrollPostion);
    }

private:
    void OnEnable() override;
};

} // namespace qv
