#pragma once

#include "ui/panels/UIBase.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct WechatUIPanelManifest : UIManifest {
    Control<Button> btnLoginWechat{this, "wechatView/BG/Image/loginWechat"};
    Control<Button> btnClose{this, "wechatView/BG/Close"};
};

/// Asks a player who wants to withdraw to log in with WeChat first.
class WechatUIPanel final : public UIBase {
public:
    WechatUIPanelManifest Manifest;

private:
    void OnCreate() override;

    void OnClickClose() { CloseSelf(); }
    void OnClickWechat();
};

} // namespace qv
