/*
 * Counts a tip's time down by the frame and closes the panel on the first update that finds none
 * left; `close` then prevents a second closing until `ShowTips` clears it.
 */
#include "ui/screens/NormalTipsUIPanel.h"

#include "engine/base/Time.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void NormalTipsUIPanel::OnCreate() {
    UIBase::OnCreate();
    Manifest.Init(Object());
}

void NormalTipsUIPanel::ShowTips(std::string_view tips, float time) {
    Manifest.txtText->SetText(tips);
    totaltime = time;
    close = false;
}

void NormalTipsUIPanel::OnUpdate() {
    if (totaltime > 0 || close) {
        totaltime -= Time::DeltaTime();
        return;
    }
    close = true;
    PanelManager::ClosePanel<NormalTipsUIPanel>();
}

} // namespace qv
