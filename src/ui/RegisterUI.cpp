/*
 * Registers the UI classes in batches, first the components, then the screens and views, and last
 * gives the core its way to the UI camera. A class joins by being named as a template argument, so
 * its header has to be included here too.
 */
#include "ui/RegisterUI.h"

#include "core/scene/VectorUtil.h"
#include "engine/render/Camera.h"
#include "ui/fade/BlackScreen.h"
#include "ui/fade/BlackScreenPass.h"
#include "ui/motion/MoveActions.h"
#include "ui/motion/RotateActions.h"
#include "ui/motion/SwapMoveAction.h"
#include "ui/motion/TextDotAction.h"
#include "ui/motion/TweenActions.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIAnimView.h"
#include "ui/panels/UIAnimation.h"
#include "ui/panels/UIControlElement.h"
#include "ui/panels/UIRegistry.h"
#include "ui/screens/CongraUIPanel.h"
#include "ui/screens/GoldDoubleUIPanel.h"
#include "ui/screens/NormalTipsUIPanel.h"
#include "ui/screens/SettingsUIPanel.h"
#include "ui/screens/WaitingUIPanel.h"
#include "ui/scroll/InfiniteScrollView.h"
#include "ui/scroll/ScrollRectFix.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/DrawSquald.h"
#include "ui/widgets/ScreenFit.h"

namespace qv {

void RegisterUI() {
    RegisterComponents<UIAnimView, UIControlElement, UISubPanel>();
    // CommonHintAnimHandle looks for UIAnimFadeAction on a hint's object and skips the fade where
    // it finds none.
    RegisterComponents<UIAnimNormalAction, UIAnimShakeAction, UIAnimFadeAction>();
    RegisterComponents<InfiniteScrollView, ScrollRectFixPos, ScrollRectFixFront>();
    RegisterComponents<Badge, ScreenAspectFit, FPSDisplay, UIParticleScale, DrawSquald>();
    RegisterComponents<BubbleAction, FloatingAction, ShakeAction, UIAnimMoveAction, ClickScaleAction>();
    RegisterComponents<MoveAction, EaseMoveAction, EaseExponentialMoveAction, SwapMoveAction>();
    RegisterComponents<RotateZAction, SimulateWheelAction, TextDotAction>();
    // BlackScreenPass is no component; BlackScreenPassFeature makes and runs it, so the feature is
    // what is registered.
    RegisterComponents<BlackScreen, BlackScreenPassFeature>();

    RegisterScreens<WaitingUIPanel, CongraUIPanel, GoldDoubleUIPanel, NormalTipsUIPanel, SettingsUIPanel>();
    RegisterViews<CongratulationsItem>();

    // An address is handed over, not a camera, so the core can reach the one of PanelManager
    // without knowing that class.
    VectorUtil::SetUICameraSource(&PanelManager::UICamera);
}

} // namespace qv
