/*
 * Writes the count into a text that OnCreate() must find before the first SetValue() can show
 * anything.
 */
#include "ui/widgets/Badge.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void Badge::SetValue(int nValue) {
    if (badgeText)
        badgeText->SetText(nValue > 0 ? std::to_string(nValue) : showZeroMark ? zeroMark : "");
}

void Badge::OnCreate() {
    badgeText = Object().GetInChildren<Text>();
    SetValue(0);
}

} // namespace qv
