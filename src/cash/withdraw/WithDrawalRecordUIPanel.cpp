/*
 * Shows the account's withdrawals as a list with one row for each record. OnCreate hides the row
 * that serves as the template, so it must run before OnStart, which clones it until rows and
 * records match in number and then hands out the records. Each row keeps its own copy and draws
 * from that.
 */
#include "cash/withdraw/WithDrawalRecordUIPanel.h"

#include "cash/account/GameCashState.h"
#include "core/text/Format.h"
#include "core/time/GameTime.h"

namespace qv {

void WithdrawalRecordItemSubPanel::SetData(const GameCashUserWithdraw& data) {
    m_pWithDrawData = data;
    Refresh();
}

void WithdrawalRecordItemSubPanel::Refresh() {
    // Nothing to draw until SetData has stored a record.
    if (!m_pWithDrawData)
        return;
    const bool isPaid = m_pWithDrawData->status == static_cast<int>(EWdStatus::DONE);
    Manifest.txtNumber->SetText(ToText(m_pWithDrawData->withdraw_value));
    Manifest.txtTime->SetText(GetDateString(m_pWithDrawData->created_at));
    Manifest.traReceived->SetActive(isPaid);
    Manifest.traExamine->SetActive(!isPaid);
}

std::string WithdrawalRecordItemSubPanel::GetDateString(int time) {
    return GameTime::FromSinceEpochSeconds(time).ToString("yyyy年M月d日 H:mm:ss");
}

void WithDrawalRecordUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    m_template = &Manifest.imgWithdrawalRecordItem->Object();
    m_template->SetActive(false);
    Manifest.btnCloseButton->onClick.Add({this, &UIBase::CloseSelf});
}

void WithDrawalRecordUIPanel::OnStart() {
    UIAnimView::OnStart();
    const CashCommonState::Withdrawals& records = GameCashState::Instance().WithDrawList();
    // Present rows are reused: 3 rows for 5 records add two, 5 rows for 3 records lose the last
    // two.
    while (m_pItems.size() < records.size()) {
        const Handle<SceneObject> row = m_template->Clone(m_template->Parent());
        // The template is hidden, so its clone has to be switched on.
        row->SetActive(true);
        m_pItems.push_back(row->GetOrAdd<WithdrawalRecordItemSubPanel>());
    }
    while (m_pItems.size() > records.size()) {
        m_pItems.back()->Object().Destroy();
        m_pItems.pop_back();
    }
    for (size_t i = 0; i < records.size(); ++i)
        m_pItems[i]->SetData(records[i]);
    Manifest.traEmpty->SetActive(records.empty());
}

} // namespace qv
