#include "ui/RegisterUI.h"

#include "core/scene/VectorUtil.h"
#include "engine/render/Camera.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIAnimation.h"
#include "ui/panels/UIControlElement.h"
#include "ui/panels/UIRegistry.h"
#include "ui/screens/WaitingUIPanel.h"

namespace qv {

void RegisterUI() {
    RegisterComponents<UIAnimView, UIControlElement, UISubPanel>();
    RegisterComponents<UIAnimNormalAction, UIAnimShakeAction, UIAnimFadeAction>();

    RegisterScreens<WaitingUIPanel>();

    VectorUtil::SetUICameraSource(&PanelManager::UICamera);
}

} // namespace qv
