// The count-downs of the HUD's two timed props. Using a prop again ends its run and starts a longer one, so its time
// adds up and its effect does not.

#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "data/resources/ResHelper.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/GuideEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/buffers/BufferMedicine.h"
#include "gameplay/hud/MainUIPanel.h"
#include "gameplay/machine/MachineController.h"

namespace qv {
namespace {

// Milliseconds in a second, and the interval handed to both count-downs.
constexpr int kSecond = 1000;

void Hold(Countdowner& countdown, bool held) {
    if (held)
        countdown.Pause();
    else
        countdown.Resume();
}

// The overlay text may be missing from the panel; the badge gets the time either way.
void ShowTimeLeft(const Handle<Text>& overlay, MainUIItemCDView& badge, int seconds) {
    if (overlay)
        overlay->SetText(StringUtil::FormatMinuteTime(seconds));
    badge.SetCD(seconds);
}

} // namespace

void MainUIPanel::InitializeItemCDView() {
    // The grid's own child serves as the pattern for the badges. It stays hidden, and AddCDItem
    // shows the copies.
    m_pItemCDTemplate = Manifest.gridItemCD->Object().Find("item");
    if (m_pItemCDTemplate)
        m_pItemCDTemplate->SetActive(false);
}

MainUIItemCDView MainUIPanel::AddCDItem(std::string_view icon, int nInitCD) {
    MainUIItemCDView badge;
    // Without a pattern the caller gets a badge that was never initialized, and the count-down
    // runs on regardless.
    if (!m_pItemCDTemplate)
        return badge;
    // The copy goes under the pattern's parent, so it lands in the same grid. The pattern is
    // inactive, so the copy has to be switched on.
    badge.Initialize(m_pItemCDTemplate->Clone(m_pItemCDTemplate->Parent()));
    badge.GetView()->SetActive(true);
    badge.SetIcon(ResHelper::LoadAsset<Sprite>(icon));
    badge.SetCD(nInitCD);
    return badge;
}

void MainUIPanel::ShowOrHideLockPosCDTime(bool flag) {
    if (Manifest.imgLockPosCD)
        Manifest.imgLockPosCD->Object().SetActive(flag);
}

void MainUIPanel::InitMedicineCountdown() {
    // Bound before the prop is read, since the early returns below would otherwise leave the
    // count-down without its handlers.
    m_pMedicineCountdowner.OnBegin = {this, &MainUIPanel::OnMedicineCountdownStart};
    m_pMedicineCountdowner.OnTick = {this, &MainUIPanel::OnMedicineCountdownTick};
    m_pMedicineCountdowner.OnDone = {this, &MainUIPanel::OnMedicineCountdownDone};

    const CfgPtr<PropCfg> prop = ConfigManager::Get<PropsCfgLoader>()->GetCfg(kMedicineItem);
    if (!prop)
        return;
    m_strMedicineIcon = prop->item_icon;
    if (prop->item_data.empty())
        return Logger::LogError("medicine prop data not found.");
    const std::vector<std::string_view> data = StringUtil::Split(prop->item_data, ',');
    int force = 0;
    int seconds = 0;
    // Data of "50,30" means a force of 50 for 30 seconds. Both numbers are parsed into locals
    // first, so "50,x" changes neither member.
    if (data.size() < 2 || !StringUtil::TryToInt(data[0], force) || !StringUtil::TryToInt(data[1], seconds))
        return Logger::LogError("medicine prop data config error.");
    m_nMedicineAdditionForceValue = force;
    // Kept in milliseconds, unlike the lock duration, which stays in seconds. The product is made
    // as a double so that a large value is capped and does not overflow.
    m_nMedicineDurationTime = SaturateCast<int>(static_cast<double>(seconds) * kSecond);
}

void MainUIPanel::InitLockPosCountdown() {
    m_pLockPosCountdowner.OnBegin = {this, &MainUIPanel::OnLockPosCountdownStart};
    m_pLockPosCountdowner.OnTick = {this, &MainUIPanel::OnLockPosCountdownTick};
    m_pLockPosCountdowner.OnDone = {this, &MainUIPanel::OnLockPosCountdownDone};

    const CfgPtr<PropCfg> prop = ConfigManager::Get<PropsCfgLoader>()->GetCfg(kLockPosItem);
    if (!prop)
        return;
    m_strLockPosIcon = prop->item_icon;
    if (int seconds = 0; StringUtil::TryToInt(prop->item_data, seconds))
        m_nLockPosDurationTime = seconds;
    else
        Logger::LogWarning("lock pos prop data not found.");
}

void MainUIPanel::ExtendMedicineCountdown() {
    // Read before Stop, while the old run still has its count. With 12 seconds left and a duration
    // of 30000 ms, the new run lasts 42.
    const int seconds = m_pMedicineCountdowner.GetCounter() + m_nMedicineDurationTime / kSecond;
    // The old run has to end before a new buffer is stored, because OnMedicineCountdownDone
    // releases whatever buffer the member holds at that time.
    m_pMedicineCountdowner.Stop();
    // No module steps this buffer: the count-down alone ends it.
    m_pMedicineBuffer = BufferMedicine::Create();
    m_pMedicineBuffer->SetDuration(seconds);
    m_pMedicineBuffer->SetValue(static_cast<float>(m_nMedicineAdditionForceValue));
    // Comes last: OnMedicineCountdownStart starts the buffer, which must exist and have its value
    // by then.
    m_pMedicineCountdowner.Start(kSecond, seconds);
}

void MainUIPanel::ExtendLockPosCountdown() {
    // The time left is read before Start is entered, so 8 seconds left and a duration of 20 give
    // 28.
    m_pLockPosCountdowner.Start(kSecond, m_pLockPosCountdowner.GetCounter() + m_nLockPosDurationTime);
}

void MainUIPanel::ReleaseCountdowns() {
    for (Countdowner* countdown : {&m_pMedicineCountdowner, &m_pLockPosCountdowner}) {
        // Cleared before Stop, so that closing the panel does not run the done handlers, which
        // reach for the machine and the views.
        countdown->OnDone = nullptr;
        countdown->Stop();
    }
    // With the done handler detached, nothing else would take the potion's force out of the game
    // state.
    StopMedicineBuffer();
}

void MainUIPanel::StopMedicineBuffer() {
    // The member is emptied first, so a second call finds nothing and the force is taken away just
    // once.
    if (const auto buffer = std::exchange(m_pMedicineBuffer, nullptr)) {
        buffer->Stop();
        buffer->Release();
    }
}

void MainUIPanel::OnMedicineCountdownStart() {
    m_pMedicineBuffer->Start();
    // The badge opens with the full time of the new run, including what was left of the last one.
    m_pMedicineCDView = AddCDItem(m_strMedicineIcon, m_pMedicineCountdowner.GetCounter());
}

void MainUIPanel::OnMedicineCountdownTick(int cd) {
    ShowTimeLeft(Manifest.txtMedicineCDText, m_pMedicineCDView, cd);
}

void MainUIPanel::OnMedicineCountdownDone() {
    StopMedicineBuffer();
    if (Manifest.imgMedicineCD)
        Manifest.imgMedicineCD->Object().SetActive(false);
    m_pMedicineCDView.Release();
}

void MainUIPanel::OnLockPosCountdownStart() {
    m_pLockPosCDView = AddCDItem(m_strLockPosIcon, m_pLockPosCountdowner.GetCounter());
}

void MainUIPanel::OnLockPosCountdownTick(int cd) {
    ShowTimeLeft(Manifest.txtLockPosCDText, m_pLockPosCDView, cd);
}

void MainUIPanel::OnLockPosCountdownDone() {
    // The machine may be absent; the overlay and the badge are cleared all the same.
    if (m_pMachineContrller)
        m_pMachineContrller->ResetLockPropGrap();
    ShowOrHideLockPosCDTime(false);
    m_pLockPosCDView.Release();
}

void MainUIPanel::OnMachineWorkStateChanged(const DataMachineWorkStateChangedEvent& event) {
    // Only the clock is held while the machine rests; the potion's force stays applied.
    Hold(m_pMedicineCountdowner, !event.IsWorking);
    Hold(m_pLockPosCountdowner, !event.IsWorking);
}

void MainUIPanel::OnItemCDCoolTimeChanged(const ItemCDCoolTimeChangeEvent& event) {
    // A missing loader and an unknown item id both end in null, and the event is then ignored.
    const CfgPtr<ItemConfig> item = itemConfigLoader ? itemConfigLoader->GetCfg(event.itemid) : nullptr;
    if (!item)
        return;
    // A set flag holds the count-down of the matching prop and a cleared one lets it go on. Other
    // item types affect neither.
    if (item->item_type == static_cast<int>(EEffectType::SUPERSTRIKE))
        Hold(m_pLockPosCountdowner, event.flag);
    else if (item->item_type == static_cast<int>(EEffectType::STRENGTHPOTION))
        Hold(m_pMedicineCountdowner, event.flag);
}

} // namespace qv
