/*
 * Runs the WeChat login panel: a press starts a platform login, whose success adopts the identity
 * and closes the panel, while a failure leaves it open for another try. Both outcomes show a tip.
 */
#include "platform/launch/WechatUIPanel.h"

#include "core/text/GameEnv.h"
#include "data/tables/GameKeys.h"
#include "platform/launch/WeChatIdentity.h"
#include "platform/native/Platform.h"
#include "platform/native/WxPlatform.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void WechatUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
    Manifest.btnClose->onClick.Add({this, &WechatUIPanel::OnClickClose});
    Manifest.btnLoginWechat->onClick.Add({this, &WechatUIPanel::OnClickWechat});
}

void WechatUIPanel::OnClickWechat() {
    // The lambda captures nothing and closes the panel by type, so an answer that comes after the
    // panel is gone touches no dead object.
    Platform::Instance()->Login([](bool ok, const std::string&, const std::string&) {
        if (ok) {
            WxPlatform::Instance().RequestUserInfo({});
            AdoptWeChatIdentity();
            PanelManager::ClosePanel<WechatUIPanel>();
        }
        CommonHintUtil::ShowTips(
            GameEnv::GetStringEx(ok ? GameKeys::KEY_WX_LOGIN_SERVER_SUCCEED : GameKeys::KEY_WX_LOGIN_SERVER_FAIL));
    });
}

} // namespace qv
