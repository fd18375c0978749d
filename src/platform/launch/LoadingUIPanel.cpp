/*
 * Runs the login screen of the launch. The WeChat button and the retry button both ask Platform
 * for a login, whose answer arrives in WeChatLoginCallback. On success LoginSuccess swaps the
 * button for a progress bar, and the end of its tween runs the next launch state. On failure the
 * time-out view appears, with its buttons to retry, write a mail or quit.
 */
#include "platform/launch/LoadingUIPanel.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "engine/system/Application.h"
#include "engine/tween/Tween.h"
#include "events/AnalyticsEvents.h"
#include "platform/launch/SupportLinks.h"
#include "platform/launch/WeChatIdentity.h"
#include "platform/native/Platform.h"
#include "ui/screens/WaitingUIPanel.h"

namespace qv {

void LoadingUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
    Manifest.btnWechatBtn->onClick.Add({this, &LoadingUIPanel::OnClickLoginWeChat});
    Manifest.sliderSlider->onValueChanged.Add({this, &LoadingUIPanel::OnSliderChanged});
    Manifest.btnStart->onClick.Add({this, &LoadingUIPanel::OnClickRetry});
    Manifest.btnSendEmail->onClick.Add({this, &LoadingUIPanel::OnClickSendEmail});
    Manifest.btnCloseBtn->onClick.Add({this, &LoadingUIPanel::OnClickQuit});
}

void LoadingUIPanel::OnStart() {
    UIBase::OnStart();
    Events<SplashWeixinShowEvent>::Fire({});
}

void LoadingUIPanel::OnClickLoginWeChat() {
    Platform::Instance()->Login({this, &LoadingUIPanel::WeChatLoginCallback});
}

void LoadingUIPanel::OnClickRetry() {
    // First, because a login that fails at once shows the view again.
    Manifest.traTimeOutScreen->SetActive(false);
    OnClickLoginWeChat();
}

void LoadingUIPanel::OnClickSendEmail() {
    SupportLinks::OpenFeedbackMail();
}

void LoadingUIPanel::OnClickQuit() {
    Application::Quit();
}

void LoadingUIPanel::OnSliderChanged(float value) {
    // Rounds up, so 0.421 shows as 43% and the smallest progress above zero shows as 1%.
    Manifest.txtProgress->SetText(Format("{0}%", SaturateCast(std::ceil(value * 100))));
}

void LoadingUIPanel::WeChatLoginCallback(bool result, const std::string&, const std::string&) {
    // Stands before the branch, so that the wait ends on failure as well as on success.
    WaitingUIPanel::StopWait();
    if (result) {
        AdoptWeChatIdentity();
        LoginSuccess();
    }
    // Tests the flag and not the result: a failed answer that comes after a success must not lay
    // the time-out view over the filling bar.
    Manifest.traTimeOutScreen->SetActive(!m_bLoggedIn);
    Events<SplashWeixinLoginEvent>::Fire({.result = result ? 1 : 2});
}

void LoadingUIPanel::LoginSuccess() {
    constexpr float kFillSeconds = 3;
    // A second success stops here; otherwise the fill and the state change at its end would be
    // started twice.
    if (std::exchange(m_bLoggedIn, true))
        return;
    Manifest.btnWechatBtn->Object().SetActive(false);
    Manifest.traServerConfig->SetActive(true);
    Slider* slider = &*Manifest.sliderSlider;
    slider->Object().SetActive(true);
    // The bar measures no real work: it fills over a fixed 3 seconds, and the launch goes on when
    // it is full.
    Tween::Value(slider, {slider, &Slider::Value}, {slider, &Slider::SetValue}, 1, kFillSeconds)
        .SetEase(EEase::InOutQuad)
        .OnComplete(&OnCompleteLoading);
}

// By name, since the launch states lie in the layer above.
void LoadingUIPanel::OnCompleteLoading() {
    GameApp::RunState(GameApp::GetState("FSMSyncTimeState"));
}

} // namespace qv
