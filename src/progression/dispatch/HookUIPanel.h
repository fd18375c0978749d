#pragma once

#include "progression/dispatch/HookView.h"
#include "ui/panels/UIAnimView.h"

namespace qv {

struct HookUIPanelManifest : UIManifest {
    Control<Text> txtDepth{this, "HookView/Bg/Depth"};
    Control<Button> btnClosebutton{this, "HookView/Bg/CloseButton"};
};

/// The dispatch screen: a `HookView` for each area, over a banner ad. Opening it is what raises the areas' levels to
/// the depth reached.
class HookUIPanel final : public UIAnimView {
public:
    HookUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;

    std::vector<Handle<HookView>> m_pHookItems;
    Handle<HookModule> m_pHookModule;
};

} // namespace qv
