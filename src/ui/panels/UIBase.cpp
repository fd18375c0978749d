/*
 * Takes a screen through opening, reopening and closing by calling its hooks in a fixed order and
 * firing the open and close events under `uiName`. The model is set before the hooks that read it,
 * and dropped in `UIDestroy` after the last one.
 */
#include "ui/panels/UIBase.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "engine/canvas/Canvas.h"
#include "engine/system/Application.h"
#include "events/AppEvents.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void UIBase::Initialization(std::shared_ptr<IUIModel> model) {
    cacheCanvas = Object().Get<Canvas>();
    m_pModel = std::move(model);
    OnInit();
    OnStart();
    OnRegister();
}

// Unsubscribes first, because the screen may still be registered from its last opening and would
// otherwise get each event twice. `OnUnRegister` still sees the old model.
void UIBase::Refresh(std::shared_ptr<IUIModel> model) {
    OnUnRegister();
    m_pModel = std::move(model);
    OnStart();
    OnRegister();
}

void UIBase::Shown() {
    Object().SetActive(true);
    Application::ReportFirstScreenUp();
    Logger::LogDebugFormat("shows {0}", uiName);
}

void UIBase::Hidden() {
    // A hook that fails must not leave the screen in the player's way for good.
    Logger::Guard([this] { UIClose(); });
    Object().SetActive(false);
    PanelManager::ReleasePanel(*this);
}

void UIBase::UIDestroy() {
    Logger::Guard([this] { OnDestroy(); });
    m_pModel = nullptr;
}

void UIBase::CloseSelf() {
    PanelManager::ClosePanel(uiName);
}

void UIBase::UIClose() {
    OnUnRegister();
    OnClose();
}

void UIBase::OnCreate() {
    cacheTransform = &Object();
}

void UIBase::OnStart() {
    Events<OpenUIPanelEvent>::Fire({uiName});
}

void UIBase::OnClose() {
    Events<CloseUIPanelEvent>::Fire({uiName});
}

} // namespace qv
