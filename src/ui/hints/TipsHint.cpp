/*
 * Shows a line of text, or a name with an icon and a value, that rests and then rises to
 * `Yoffect`. `OnReady` takes the object and sets that height, `Show` starts the rest, and `Rise`
 * follows it and finishes the hint. The floating text replaces only the preparation and shares the
 * rest of the path.
 */
#include "ui/hints/TipsHint.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/hints/CommonHintAnimHandle.h"
#include "ui/hints/CommonHintRoot.h"

namespace qv {

void TipsHint::OnReady() {
    m_pObject = TakeObject(CommonHintRoot::CommonHintTipTra());
    if (!m_pObject)
        return;
    Yoffect = Info().startpos.y + m_pObject->Size().y + offectY;
    ShowMessage(*m_pObject);
}

void TipsHint::Show() {
    if (!m_pObject)
        return Finish(true);
    m_pObject->SetActive(true);
    // `CanStepTweenWait` overrules the show type that the caller asked for.
    const CommonHintShowType showType = CanStepTweenWait ? CommonHintShowType::IMMIDATE_SHOW : Info().showType;
    CommonHintAnimHandle::DoShow(m_pObject, showType, {this, &TipsHint::Rise}, Info().delaytime);
}

void TipsHint::StepTweenWait() {
    CommonHintAnimHandle::StepTweenAnim(m_pObject);
}

void TipsHint::Rise() {
    // The hint may have ended during the rest, and must not move an object that it no longer
    // holds.
    if (IsLive())
        Tween::MoveY(m_pObject, Yoffect, Info().duration).OnComplete({this, [this] { Finish(true); }});
}

void FloatingTextHint::OnReady() {
    m_pObject = TakeObject(CommonHintRoot::CommonHintFloatingTextTra());
    if (!m_pObject)
        return;
    // The caller gives the height to reach, so neither the object's size nor `offectY` counts
    // here.
    Yoffect = Info().endpos.y;
    ShowText(*m_pObject, "achText", Info().itemname);
    ShowIcon(*m_pObject, "achIcon");
    ShowText(*m_pObject, "achValve", Info().hintmsg);
    // A name that does not parse as a colour leaves the outlines as they are.
    if (const std::optional<Color> outline = Color::FromHex("#" + Info().outlinename)) {
        for (const Handle<Text>& text : m_pObject->GetAllInChildren<Text>(true))
            text->SetOutlineColor(*outline);
    }
}

} // namespace qv
