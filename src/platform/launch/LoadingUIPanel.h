#pragma once

#include "engine/canvas/Slider.h"
#include "platform/launch/TimeOutManifest.h"
#include "ui/panels/UIBase.h"

namespace qv {

struct LoadingUIPanelManifest : TimeOutManifest {
    Control<Slider> sliderSlider{this, "Slider"};
    Control<Text> txtProgress{this, "Slider/progress"};
    Control<SceneObject> traServerConfig{this, "ServerConfig"};
    Control<Button> btnWechatBtn{this, "wechatBtn"};
};

/// Logs in with WeChat, fills its progress bar and lets the launch go on. It stays up until the scene changes.
class LoadingUIPanel final : public UIBase {
public:
    LoadingUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnClickLoginWeChat();
    void OnClickRetry();
    void OnClickSendEmail();
    void OnClickQuit();
    void OnSliderChanged(float value);

    void WeChatLoginCallback(bool result, const std::string& uid, const std::string& token);
    void LoginSuccess();
    static void OnCompleteLoading();

    bool m_bLoggedIn = false;
};

} // namespace qv
