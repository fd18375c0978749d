/*
 * Shows the consent screen and acts on its buttons: agreeing records the consent and moves on to
 * the loading screen, refusing quits the game, and the policy button opens the text while the
 * screen stays up.
 */
#include "platform/launch/PolicyUIPanel.h"

#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "engine/system/Application.h"
#include "events/AnalyticsEvents.h"
#include "platform/launch/LoadingUIPanel.h"
#include "platform/launch/SupportLinks.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void PolicyUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnAgreeBtn->onClick.Add({this, &PolicyUIPanel::OnClickConfirm});
    Manifest.btnExitBtn->onClick.Add({this, &PolicyUIPanel::OnClickRefuse});
    Manifest.btnPolicyBtn->onClick.Add({this, &PolicyUIPanel::OnClickPolicy});
}

void PolicyUIPanel::OnClickConfirm() {
    // UpdateUIPanel::EnterLoading reads this flag to choose between the consent screen and the
    // loading screen.
    GameState::Instance().SetAgreePolicy(true);
    Events<PrivacyAgreeEvent>::Fire({.isAgree = 1});
    CloseSelf();
    PanelManager::OpenPanel<LoadingUIPanel>();
}

void PolicyUIPanel::OnClickRefuse() {
    Events<PrivacyAgreeEvent>::Fire({.isAgree = 2});
    Application::Quit();
}

void PolicyUIPanel::OnClickPolicy() {
    SupportLinks::OpenPrivacyPolicy();
}

} // namespace qv
