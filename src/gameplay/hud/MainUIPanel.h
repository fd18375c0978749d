#pragma once

#include "core/time/Counters.h"
#include "gameplay/hud/MainUIItemCDView.h"
#include "gameplay/hud/MainUIPanelManifest.h"
#include "ui/panels/UIAnimView.h"

namespace qv {

class BufferMedicine;
class ItemConfigLoader;
class LevelModule;
class MachineController;
class MachineSkin;
class PlayerLevelModule;
enum class AdResultCode;
enum class EEffectType;
struct DataCashAccTicketChangeEvent;
struct DataCashPointChangeEvent;
struct DataDetonatorNumChangedEvent;
struct DataGoldChangedEvent;
struct DataLockPosPropNumChangedEvent;
struct DataMachineWorkStateChangedEvent;
struct DataMedicineNumChangedEvent;
struct ItemCDCoolTimeChangeEvent;
struct LevelDepthChangedEvent;
struct MainUIOnAppearEvent;
struct MainUIOnCoverEvent;
struct OpenUIPanelEvent;

/// The screen that lies over the mine for the whole of play: the player's level, balances and depth, the buttons to the
/// other features, and the three props. A prop that the player lacks is offered for a video. While another screen
/// covers the HUD, the machine and the props' count-downs stand still.
///
/// The depth scene and the machine must exist before it opens.
class MainUIPanel final : public UIAnimView {
public:
    void ShowOrHideLockPosCDTime(bool flag);
    /// Adds a badge to the cool-down grid; the caller releases it.
    MainUIItemCDView AddCDItem(std::string_view icon, int nInitCD);

    MainUIPanelManifest Manifest;

private:
    using VideoAnswer = Delegate<void(AdResultCode, double, double, double)>;

    /// What each prop has on the HUD.
    struct PropControls {
        Handle<Button> main;
        Handle<Button> use; ///< Lies over the main button while the player has the prop.
        Handle<Text> count;
        Handle<Text> perVideo;

        void OnClick(const Action& handler) const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// Calls `visit(handler)` for each event that the screen listens to.
    void ForEachHandler(auto visit);
    void PublishAnchors();
    void BindPageButtons();

    void SetExpInfo();
    void SetGoldInfo(int gold);
    void SetCashTextVaule(int points);
    void SetDepthValue(int depth);

    void HookClick();
    void TaskClick();
    void LotteryClick();
    void PlayerIconClick();
    void SettingClick();
    void OnClickSuperMiner();
    void OnClickWithdrawalRed();
    void OnClickWithdrawalGold();

    void OnGoldChanged(const DataGoldChangedEvent&);
    void OnCashPointChangedEvent(const DataCashPointChangeEvent&);
    void OnLevelDepthChangedEvent(const LevelDepthChangedEvent& event);
    void OnExpChangeEvent(const DataCashAccTicketChangeEvent&) { SetExpInfo(); }
    void OnMainUIOnCoverEvent(const MainUIOnCoverEvent&);
    void OnMainUIOnAppearEvent(const MainUIOnAppearEvent&);
    void OnOpenUIPanelEvent(const OpenUIPanelEvent& event);

    // The props; see MainUIProps.cpp.
    PropControls DetonatorControls() const;
    PropControls MedicineControls() const;
    PropControls LockPosControls() const;
    void InitDetonator();
    void InitMedicineView();
    void InitLockPosProp();
    /// Each prop's count listener.
    void MedicineViewRegister();
    void MedicineViewUnRegister();
    void DetonatorRegister();
    void DetonatorUnRegister();
    void LockPosPropRegister();
    void LockPosPropUnRegister();

    /// Gives the number that one video grants.
    int ShowProp(const PropControls& prop, int itemId, int count) const;
    void SetDetonatorNum();
    void SetMedicineNum();
    void SetLockPosPropNum();
    void OnDetonatorNumChanged(const DataDetonatorNumChangedEvent&) { SetDetonatorNum(); }
    void OnMedicineNumChanged(const DataMedicineNumChangedEvent&) { SetMedicineNum(); }
    void OnLockPosPropNumChanged(const DataLockPosPropNumChangedEvent&) { SetLockPosPropNum(); }

    static void TapProp(const PropControls& prop, int count, const Action& use, std::string_view adLocation,
                        VideoAnswer answer);
    void DetonatorClick();
    void MedicineClick();
    void LockPosPropClick();

    static void GrantProp(AdResultCode result, EEffectType kind, int amount, Action use);
    void DetonatorWatchRVCallBack(AdResultCode result, double, double, double);
    void MedicineWatchRVCallBack(AdResultCode result, double, double, double);
    void LockposWatchRVCallBack(AdResultCode result, double, double, double);

    void UseDetonator();
    bool UseMedicine();
    void UseLockPos();

    // Their count-downs; see MainUICooldowns.cpp.
    void InitializeItemCDView();
    void InitMedicineCountdown();
    void InitLockPosCountdown();
    void ExtendMedicineCountdown();
    void ExtendLockPosCountdown();
    void ReleaseCountdowns();
    void StopMedicineBuffer();

    void OnMedicineCountdownStart();
    void OnMedicineCountdownTick(int cd);
    void OnMedicineCountdownDone();
    void OnLockPosCountdownStart();
    void OnLockPosCountdownTick(int cd);
    void OnLockPosCountdownDone();
    void OnMachineWorkStateChanged(const DataMachineWorkStateChangedEvent& event);
    void OnItemCDCoolTimeChanged(const ItemCDCoolTimeChangeEvent& event);

    static constexpr int kDetonatorItem = 4001;
    static constexpr int kMedicineItem = 4002;
    static constexpr int kLockPosItem = 4003;

    // How many of each prop one video grants.
    int m_detonator_num = 0;
    int m_medicine_num = 0;
    int m_lockpos_num = 0;

    Handle<SceneObject> m_pItemCDTemplate;

    Countdowner m_pLockPosCountdowner;
    int m_nLockPosDurationTime = 60; ///< Seconds.
    std::string m_strLockPosIcon;
    MainUIItemCDView m_pLockPosCDView;

    Countdowner m_pMedicineCountdowner;
    int m_nMedicineAdditionForceValue = 10;
    int m_nMedicineDurationTime = 60000; ///< Milliseconds.
    std::string m_strMedicineIcon;
    MainUIItemCDView m_pMedicineCDView;
    std::shared_ptr<BufferMedicine> m_pMedicineBuffer;

    Handle<MachineController> m_pMachineContrller;
    Handle<MachineSkin> m_pMachineSkin;
    Handle<PlayerLevelModule> m_playerLevelModule;
    Handle<LevelModule> m_levelModule;
    /// Under the player's icon.
    Handle<Text> m_textLevel;
    Handle<Image> m_imgExp;
    const ItemConfigLoader* itemConfigLoader = nullptr;
};

} // namespace qv
