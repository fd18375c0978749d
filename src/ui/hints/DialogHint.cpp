/*
 * Fills a dialog object with the texts and buttons of its hint, fades it in and turns the player's
 * choice into true or false. `OnReady` has to take and bind the object before `Show` can present
 * it. Each button leads to `Finish` with the answer bound to it, and `Abandon` takes the same way
 * once it has replaced the callback. `Release` shuts the object to input and hands it back for
 * reuse.
 */
#include "ui/hints/DialogHint.h"

#include "core/events/Events.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "events/AppEvents.h"
#include "platform/ads/Advertisement.h"
#include "ui/hints/CommonHintAnimHandle.h"
#include "ui/hints/CommonHintPools.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIAnimation.h"

namespace qv {
namespace {

constexpr std::string_view kView = "CongratulationView";

} // namespace

void DialogHint::OnReady() {
    m_pObject = TakeObject(CommonHintRoot::CommonHintDialogTra());
    if (!m_pObject)
        return;
    ShowText(*m_pObject, "CongratulationView/Bg/MainText", Info().hintmsg);
    ShowText(*m_pObject, "CongratulationView/Bg/Title/Text", Info().dialogtitle);

    const bool asks = Info().dialogType == DialogType::SURE_AND_CANCEL;
    BindButton("CongratulationView/Bg/CloseButton", false);
    // SURE_AND_CANCEL shows CancelButton and OkButton1; any other type shows OkButton2 alone.
    BindButton("CongratulationView/Bg/Buttons/CancelButton", false, asks);
    BindButton("CongratulationView/Bg/Buttons/OkButton1", true, asks);
    BindButton("CongratulationView/Bg/Buttons/OkButton2", true, !asks);
    // Undoes what `Release` did to an object that served an earlier dialog.
    m_pObject->GetOrAdd<CanvasGroup>()->SetInteractable(true);
}

void DialogHint::BindButton(std::string_view path, bool answer, std::optional<bool> shown) {
    const Handle<Button> button = Bind<Button>(*m_pObject, path);
    if (!button)
        return;
    // The object is reused, so a listener left from an earlier dialog would answer along with this
    // one.
    button->onClick.Clear();
    button->onClick.Add({this, [this, answer] { Finish(answer); }});
    if (shown)
        button->Object().SetActive(*shown);
}

void DialogHint::Show() {
    // Without an object no button could ever be pressed, so the asker gets its false here.
    if (!m_pObject)
        return Finish(false);
    Events<MainUIOnCoverEvent>::Fire();
    CommonHintAnimHandle::DoShow(m_pObject, CommonHintShowType::DO_FADEIN, {this, &DialogHint::Appear});
}

void DialogHint::Appear() {
    // Runs as the callback of the fade, by which time the hint may have ended.
    if (!IsLive())
        return;
    m_pObject->SetActive(true);
    if (const Handle<UIAnimation> bounce = Bind<UIAnimation>(*m_pObject, kView))
        bounce->PlayShow({});
}

void DialogHint::Abandon() {
    if (!IsLive())
        return;
    // Replaces the asker's callback before `Finish`, so that the asker hears nothing but the
    // native ad is still taken down.
    Info().endcallback = [](bool) { Advertisement::Instance()->cleanNativeView(); };
    Finish(false);
}

void DialogHint::Release() {
    if (!m_pObject)
        return;
    // This hint may be serving another dialog before the object has faded.
    m_pObject->GetOrAdd<CanvasGroup>()->SetInteractable(false);
    // Under another panel the HUD is still covered, so it is not told that it appears.
    if (PanelManager::MainPanelIsOnTop())
        Events<MainUIOnAppearEvent>::Fire();
    if (const Handle<UIAnimation> bounce = Bind<UIAnimation>(*m_pObject, kView))
        bounce->PlayHide({});
    CommonHintTemplatePool::RecycleHintTemplate(m_eType, m_pObject, CommonHintOverType::DO_FADEANIM);
}

} // namespace qv
