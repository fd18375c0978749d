#include "gameplay/hud/MainRedNotify.h"

#include "cash/withdraw/WithDrawModule.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "events/CashEvents.h"

namespace qv {

void MainRedNotify::OnFirstFrame() {
    m_withdrawModule = GameApp::GetModule<WithDrawModule>();
    RefreshWithdrawal();
    Events<WithDrawalStateChangeEvent>::Register({this, &MainRedNotify::OnWithDrawalStateChange});
}

void MainRedNotify::OnDestroy() {
    Events<WithDrawalStateChangeEvent>::Unregister({this, &MainRedNotify::OnWithDrawalStateChange});
}

void MainRedNotify::RefreshWithdrawal() {
    if (!m_withdrawModule)
        return;
    if (redpackNotify)
        redpackNotify->SetActive(m_withdrawModule->HasTypeWithdrawAble());
    if (goldNotify)
        goldNotify->SetActive(m_withdrawModule->HasStepWithdrawAble());
}

} // namespace qv
