/*
 * Runs the dispatch screen: it shows the current depth, opens a notice when areas are due a higher
 * level, and then starts every area view found among its children. The module works out the depth
 * and the levels, and the views do the rest. The banner ad lasts from start to close.
 */
#include "progression/dispatch/HookUIPanel.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/tables/GameKeys.h"
#include "events/AnalyticsEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/dispatch/HookLevelUpUIPanel.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void HookUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnClosebutton->onClick.Add({this, &UIBase::CloseSelf});
    m_pHookModule = GameApp::GetModule<HookModule>();
    m_pHookItems = Object().GetAllInChildren<HookView>();
}

void HookUIPanel::OnStart() {
    UIAnimView::OnStart();
    const int depth = m_pHookModule->GetCurDepth();
    Manifest.txtDepth->SetText(Format(GameEnv::GetValue(GameKeys::KEY_DEPTCH_1), depth));

    // Before the views start: they save the new levels.
    if (const std::vector<HookLevelUpInfo> infos = m_pHookModule->CheckLevelUpInfos(depth); !infos.empty()) {
        // The list is captured by value, since the panel may open after this function has returned
        // and its local is gone.
        PanelManager::OpenPanelAsync<HookLevelUpUIPanel>([infos](Handle<HookLevelUpUIPanel> notice) {
            if (notice)
                notice->SetInfos(infos);
        });
    }
    for (const Handle<HookView>& item : m_pHookItems)
        item->Init();

    Events<HangUpPageShowEvent>::Fire();
    Advertisement::Instance()->ShowBannerAd();
}

void HookUIPanel::OnClose() {
    UIAnimView::OnClose();
    Advertisement::Instance()->HideBannerAd();
}

} // namespace qv
