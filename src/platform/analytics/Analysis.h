#pragma once

#include "core/events/Events.h"
#include "core/host/ComponentSingleton.h"
#include "events/AdEvents.h"
#include "events/AnalyticsEvents.h"
#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "events/ProgressionEvents.h"

#include <optional>

namespace qv {

struct AnalyticsFirstEvent;

/// The bits of an `sdkId`: the attribution SDK, the product-analytics SDK, or both.
enum class EAnalysisSDK { AF = 1, TGA = 2, ALL = 3 };

/// The one place where the game's events become analytics. It listens from its creation to its end and keeps nothing:
/// whatever it reports is read at the moment of the event. The dashboards count by the exact names and keys, so their
/// spelling stays as it is.
class Analysis final : public ComponentSingleton<Analysis> {
public:
    /// The attribution SDK comes first, and gets every value as text.
    static void SendEvent(std::string_view eventName, const PropertyMap& properties, EAnalysisSDK sdkId);
    static void SendEvent(std::string_view eventName, EAnalysisSDK sdkId) { SendEvent(eventName, {}, sdkId); }

private:
    using enum EAnalysisSDK;

    void OnCreateInstance() override;

    /// Sends the event without properties, if there is one to send.
    static void SendMilestone(std::optional<std::string_view> eventName, EAnalysisSDK sdkId);
    static void SetUser(PropertyMap properties);
    /// Only those that have no value yet.
    static void SetUserOnce(PropertyMap properties);
    /// Whether fewer than 25 hours have passed since the registration; never before it.
    static bool IsNewUser();

    /// Registers each handler for the record that it takes. They end with this component.
    template <class... Event>
    void Listen(void (Analysis::*... handlers)(const Event&)) {
        (Events<Event>::Register({this, handlers}), ...);
    }

    // Launches and logins: AnalysisLaunch.cpp.
    void OnStartGameEvent(const GameStartEvent&);
    void OnExitGameEvent(const ExitGameEvent&);
    void OnSplashWeixinShowEvent(const SplashWeixinShowEvent&);
    void OnSplashWeixinLoginEvent(const SplashWeixinLoginEvent&);
    void OnLoginedServerEvent(const UserLoginEvent&);
    void OnPrivacyAgreeEvent(const PrivacyAgreeEvent&);
    void OnShumengFakeEvent(const ShumengFakeEvent&);
    static void ReportRegistration();

    // Advertisements: AnalysisAds.cpp.
    void OnDataRvCountChangeEvent(const DataRvCountChangeEvent&);
    void OnIntShowEvent(const AdIntShowEvent&);
    void OnIntShowButnoneEvent(const AdIntShowButnoneEvent&);
    void OnInterstitialedShowEvent(const AdInterstitialedShowEvent&);
    void OnInterstitialedShowButnoneEvent(const AdInterstitialedShowButnoneEvent&);
    void OnSplashShowEvent(const AdSplashShowEvent&);
    void OnSplashShowButnoneEvent(const AdSplashShowButnoneEvent&);
    void OnRVShowEvent(const AdRvShowEvent&);
    void OnRvShowButtonnoneEvent(const AdRvShowButtonnoneEvent&);
    void OnFirstAdRvShowEvent(const FirstAdRvShowEvent&);
    void OnToponTrackedEvent(const ToponIlrdEvent&);

    // Withdrawals and red packets: AnalysisCash.cpp.
    void OnWithDrawPageShowEvent(const WithDrawPageShowEvent&);
    void OnWithDrawPageShowClickApplyEvent(const WithDrawPageShowClickApplyEvent&);
    void OnWithDrawalFailedEvent(const WithDrawalFailedEvent&);
    void OnWithDrawalSucceedEvent(const WithDrawalSucceedEvent&);
    void OnWithDrawalPaySucceedEvent(const WithDrawalPaySucceedEvent&);
    void OnRedPacketShowEvent(const RedPacketShowEvent&);
    void OnRedPacketOpenEvent(const RedPacketOpenEvent&);
    void OnRedPacketClickGetEvent(const RedPacketClickGetEvent&);
    void OnRedPacketGiveUpEvent(const RedPacketGiveUpEvent&);

    // Levels, the guide, gold and props: AnalysisMining.cpp.
    void OnUseLevelUpEvent(const DataLeveChangedEvent&);
    void OnLevelCompletedEvent(const LevelTargetCompletedEvent&);
    void OnGuideStart(const GuideStepEnterEvent&);
    void OnGuideCompleted(const GuideOverEvent&);
    void OnDataGoldChangedEvent(const DataGoldChangedEvent&);
    void OnUseItemEvent(const UseItemEvent&);
    void OnGetItemEvent(const DataDetonatorNumChangedEvent&);
    void OnGetItemEvent(const DataMedicineNumChangedEvent&);
    void OnGetItemEvent(const DataLockPosPropNumChangedEvent&);
    static void ReportPropGain(EEffectType prop, int before, int after);

    // The pages that the HUD opens: AnalysisPages.cpp.
    void OnClickPageEvent(const ClickPageEvent&);
    void OnSuperMinerShowEvent(const SuperMinerShowEvent&);
    void OnSuperMinerCompleteDaysEvent(const SuperMinerCompleteDaysEvent&);
    void OnSuperMinerPointsChangedEvent(const SuperMinerPointsChangedEvent&);
    void OnLotteryPageShowEvent(const LotteryPageShowEvent&);
    void OnLotteryPageClickEvent(const LotteryPageClickEvent&);
    void OnLotteryPageGetEvent(const LotterPageGetEvent&);
    void OnHangUpPageShowEvent(const HangUpPageShowEvent&);
    void OnHangUpPageClickStartEvent(const HangUpPageClickStartEvent&);
    void OnHangUpPageClickSpeedUpEvent(const HangUpPageClickSpeedUpEvent&);
    void OnHangUpPageClickGetEvent(const HangUpPageClickGetEvent&);
    void OnRaffleTicketNumChangeEvent(const DataRaffleTicketNumChangeEvent&);
    void OnTaskPageShowEvent(const TaskPageShowEvent&);
    void OnTaskCompleteEvent(const TaskCompletedEvent&);
    void OnTaskDoneEvent(const TaskDoneEvent&);

    // Instructions for the SDKs.
    void OnFirstEvent(const AnalyticsFirstEvent& event);
    void OnSetDynamicPropEvent(const SetDynamicPropEvent&);
    void OnEnableAutoTrackEvent(const EnableAutoTrackEvent&);
    void OnSetUserAttributeEvent(const SetUserAttributeEvent& event);
    void OnSetCustomerUserIdEvent(const SetCustomerUserIdEvent&);
};

} // namespace qv
