/*
 * Holds a scroll area in a set place: each time `checkIntval` seconds have passed, it writes the
 * normalized position and then the content's own position, which has the last word.
 * `ScrollRectFixPos` takes both values from where the area stands when it is enabled.
 */
#include "ui/scroll/ScrollRectFix.h"

#include "engine/base/Time.h"

namespace qv {

void ScrollRectFixFront::OnEnable() {
    if (!scrollRect)
        scrollRect = Object().Get<ScrollRect>();
    if (!content && scrollRect)
        content = scrollRect->Content();
}

void ScrollRectFixFront::OnLateFrame() {
    if (!scrollRect)
        return;
    elapsed += Time::DeltaTime();
    if (elapsed < checkIntval)
        return;
    elapsed = 0;
    if (scrollRect->Vertical())
        scrollRect->SetVerticalNormalizedPosition(normalizedPosition);
    else
        scrollRect->SetHorizontalNormalizedPosition(normalizedPosition);
    if (content)
        content->SetAnchoredPosition(scrollPostion);
}

void ScrollRectFixPos::OnEnable() {
    // Noted before the base class fills the handles, so that enabling again keeps the first
    // reading.
    const bool findsArea = !scrollRect;
    const bool findsContent = !content;
    ScrollRectFixFront::OnEnable();
    if (findsArea && scrollRect) {
        const Vec2 position = scrollRect->NormalizedPosition();
        normalizedPosition = scrollRect->Vertical() ? position.y : position.x;
    }
    if (findsContent && content)
        scrollPostion = content->AnchoredPosition();
}

} // namespace qv
