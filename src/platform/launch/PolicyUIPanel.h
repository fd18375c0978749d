#pragma once

#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct PolicyUIPanelManifest : UIManifest {
    Control<Button> btnAgreeBtn{this, "BG/agreeBtn"};
    Control<Button> btnExitBtn{this, "BG/exitBtn"};
    Control<Button> btnPolicyBtn{this, "BG/policyBtn"};
};

/// Asks for consent to the privacy policy. A refusal quits and stores nothing, so the next launch asks again.
class PolicyUIPanel final : public UIAnimView {
public:
    PolicyUIPanelManifest Manifest;

private:
    void OnCreate() override;

    void OnClickConfirm();
    void OnClickRefuse();
    void OnClickPolicy();
};

} // namespace qv
