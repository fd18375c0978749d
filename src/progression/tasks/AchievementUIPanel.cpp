/*
 * Shows one achievement per family in a scrolling list and lets the player claim from it. OnStart
 * takes the members from AchieveModule, sorts them and makes the panel both cell and data provider
 * of the scroll view, which then asks for pooled rows and their data. A click on a row comes back
 * to DoPickReward, which claims through the module and puts the family's next member in place. The
 * list must stay sorted by Comparison, because a changed row is put back by binary search.
 */
#include "progression/tasks/AchievementUIPanel.h"

#include "core/containers/ListExtesion.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "data/resources/IconManager.h"
#include "events/ProgressionEvents.h"
#include "progression/tasks/AchieveModule.h"
#include "progression/tasks/TaskDisplay.h"
#include "ui/scroll/ScrollRectFix.h"

namespace qv {
namespace {

// Tuples compare from the left and false sorts before true. A claimable 30 gives (false, false,
// 30), an unfinished 5 gives (false, true, 5) and a claimed 1 gives (true, false, 1), so they are
// listed as 30, 5, 1.
std::strong_ordering Comparison(const Handle<AchieveModel>& x, const Handle<AchieveModel>& y) {
    const auto rank = [](const AchieveModel& achieve) {
        return std::tuple(achieve.IsRecived(), !achieve.IsCompleted(), achieve.AchId());
    };
    return rank(*x) <=> rank(*y);
}

} // namespace

void AchieveItemView::OnCreate() {
    Manifest.Init(Object());
    // The lambda reads m_pAchieve at the click, so this one subscription serves whatever
    // achievement the reused row shows by then.
    Manifest.btnClaim->onClick.Add({this, [this] { onClaim(m_pAchieve); }});
}

void AchieveItemView::SetData(const std::any& data) {
    // The data must hold exactly a Handle<AchieveModel>; any_cast throws for anything else,
    // including the empty value that GetData returns for an index out of range.
    m_pAchieve = std::any_cast<Handle<AchieveModel>>(data);
    const AchieveModel& achieve = *m_pAchieve;
    IconManager::Instance()->LoadIcon(Manifest.imgIcon, achieve.AchIcon());
    Manifest.txtName->SetText(achieve.AchText());
    TaskDisplay::ShowProgress(*Manifest.sliderProgress, *Manifest.txtProgress, achieve.CurrentValue(),
                              achieve.TargetValue());
    Manifest.traDoing->SetActive(!achieve.IsCompleted());
    Manifest.btnClaim->Object().SetActive(achieve.IsRewardAble());
    Manifest.traClaimed->SetActive(achieve.IsRecived());
}

void AchievementUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    closeButton->onClick.Add({this, &AchievementUIPanel::OnCloseClick});
    m_pAchieveModule = GameApp::GetModule<AchieveModule>();
    m_gamePools.emplace(template_, template_->Parent(), false, SceneObjectPools::kUnlimited, 0);
}

void AchievementUIPanel::OnDestroy() {
    UIAnimView::OnDestroy();
    // The pool is absent until OnCreate has run, hence the check.
    if (m_gamePools)
        m_gamePools->Dispose();
}

void AchievementUIPanel::OnStart() {
    UIAnimView::OnStart();
    // The list is filled and sorted before the providers are set, so the scroll view has its final
    // order to read from the outset.
    m_pAchieves = m_pAchieveModule->GetShowAbleAchieves();
    std::ranges::sort(m_pAchieves, [](const auto& x, const auto& y) { return Comparison(x, y) < 0; });
    scrollView->SetCellProvider(this);
    scrollView->SetDataProvider(this);
    m_pRectFixPos = scrollView->Object().GetOrAdd<ScrollRectFixPos>();
    m_pRectFixPos->SetEnabled(false);
}

void AchievementUIPanel::OnRegister() {
    UIAnimView::OnRegister();
    Events<AchieveValueChangedEvent>::Register({this, &AchievementUIPanel::OnAchieveProgressChanged});
    Events<AchieveCompletedEvent>::Register({this, &AchievementUIPanel::OnAchieveCompleted});
}

void AchievementUIPanel::OnUnRegister() {
    UIAnimView::OnUnRegister();
    Events<AchieveValueChangedEvent>::Unregister({this, &AchievementUIPanel::OnAchieveProgressChanged});
    Events<AchieveCompletedEvent>::Unregister({this, &AchievementUIPanel::OnAchieveCompleted});
}

void AchievementUIPanel::OnClose() {
    UIAnimView::OnClose();
    // The scroll view was given pointers to this panel, and they are taken back on closing.
    scrollView->SetCellProvider(nullptr);
    scrollView->SetDataProvider(nullptr);
}

void AchievementUIPanel::OnAnimalShowBegin() {
    UIAnimView::OnAnimalShowBegin();
    m_pRectFixPos->SetEnabled(true);
}

void AchievementUIPanel::OnAnimalShowEnd() {
    UIAnimView::OnAnimalShowEnd();
    m_pRectFixPos->SetEnabled(false);
}

ScrollCell AchievementUIPanel::CreateCell(int /*nIndex*/) {
    const Handle<AchieveItemView> row = m_gamePools->Create();
    // The index is not needed here, since a row gets its achievement later through SetData; only
    // the claim callback is set.
    row->onClaim = {this, &AchievementUIPanel::DoPickReward};
    return row;
}

void AchievementUIPanel::ReleaseCell(ScrollCell cell) {
    m_gamePools->Destroy(cell.As<AchieveItemView>());
}

std::any AchievementUIPanel::GetData(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetDataCount())
        return {};
    return m_pAchieves[static_cast<size_t>(nIndex)];
}

void AchievementUIPanel::DoPickReward(Handle<AchieveModel> model) {
    // A refused claim leaves the list as it was.
    if (!m_pAchieveModule->ReciveReward(model->AchId()))
        return;
    const int index = GetAchieveIndex(model->AchId());
    if (index < 0)
        return;
    // Takes over the row of the claimed member. When the whole family is claimed this is its
    // highest id, which may be the same achievement, now sorted among the claimed.
    m_pAchieves[static_cast<size_t>(index)] = m_pAchieveModule->GetShowAbleAchieve(model->AchBigId());
    OnAchieveStateChanged(index);
}

void AchievementUIPanel::OnAchieveProgressChanged(const AchieveValueChangedEvent& event) {
    if (m_pNotify)
        m_pNotify->OnDataChanged(GetAchieveIndex(event.AchieveId));
}

void AchievementUIPanel::OnAchieveCompleted(const AchieveCompletedEvent& event) {
    if (const int index = GetAchieveIndex(event.AchieveId); index >= 0)
        OnAchieveStateChanged(index);
}

void AchievementUIPanel::OnAchieveStateChanged(int nIndex) {
    // The handle is copied out because the erase below removes its entry.
    const Handle<AchieveModel> achieve = m_pAchieves.at(static_cast<size_t>(nIndex));
    if (!m_pNotify)
        return;
    // The row is taken out before the search, since its changed state may break the order that the
    // search relies on. The layout hears of each step, with the index valid at that moment. If
    // claimable 30 and 31 and unfinished 5 are listed and unfinished 32 replaces 30 at index 0,
    // the erase leaves 31, 5 and the insertion puts 32 at index 2.
    m_pAchieves.erase(m_pAchieves.begin() + nIndex);
    m_pNotify->OnDelData(nIndex, layoutGroup->CellSize());
    const int place = ListExtesion::BinaryInsert(m_pAchieves, achieve, Comparison);
    m_pNotify->OnInsertData(place, layoutGroup->CellSize());
}

int AchievementUIPanel::GetAchieveIndex(int nAchieveId) const {
    // The order depends on state before id, so the id has to be searched for linearly.
    const auto achieve = std::ranges::find(m_pAchieves, nAchieveId, &AchieveModel::AchId);
    return achieve == m_pAchieves.end() ? -1 : static_cast<int>(achieve - m_pAchieves.begin());
}

} // namespace qv
