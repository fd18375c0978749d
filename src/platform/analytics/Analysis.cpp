/*
 * Turns the game's event records into calls to the attribution and product-analytics SDKs. At
 * creation every handler is bound to the event it takes; most handlers then call SendEvent, whose
 * bit mask picks the SDKs. User properties take a detour: SetUser and SetUserOnce fire a
 * SetUserAttributeEvent, and the handler for that event passes them to the product SDK, so code
 * outside this class can set them by the same path. That path works only once OnCreateInstance has
 * registered the handler.
 */
#include "platform/analytics/Analysis.h"

#include "core/numbers/NumberHelper.h"
#include "core/text/Format.h"
#include "data/state/GameState.h"
#include "platform/analytics/AttributionSdk.h"
#include "platform/analytics/DynamicProp.h"

namespace qv {
namespace {

/// The largest that `NumberHelper::NumberToString` is given.
constexpr double kLargestReal = 7.9e28;
// Compared with `<=` in IsNewUser, so hour 24 still counts as new and hour 25 does not.
constexpr int kNewUserHours = 24;

// Looks the SDK up on each call and keeps no reference of its own.
ProductAnalyticsSdk& Product() {
    return Sdk<ProductAnalyticsSdk>::Get();
}

// Tests one bit of the mask: ALL is 3, and 3 & 1 gives 1, so AF is included; TGA is 2, and 2 & 1
// gives 0, so it is not.
bool Includes(EAnalysisSDK sdkId, EAnalysisSDK sdk) {
    return (static_cast<int>(sdkId) & static_cast<int>(sdk)) != 0;
}

/// A real that has no decimal form is empty, so that one bad value does not lose the event.
template <class T>
std::string AsText(const T& value) {
    // The branch is chosen at compile time by the type held. The strict comparison is also false
    // for NaN and for both infinities, so these end as empty text too.
    if constexpr (std::is_floating_point_v<T>)
        return std::abs(value) < kLargestReal ? NumberHelper::NumberToString(double{value}) : "";
    else
        return ToText(value);
}

// Keeps the order of the properties and every key, even when a value becomes empty text.
TextMap AsTexts(const PropertyMap& properties) {
    TextMap texts;
    for (const auto& [key, value] : properties)
        texts.emplace_back(key, std::visit([](const auto& held) { return AsText(held); }, value));
    return texts;
}

} // namespace

// Each bit is tested by itself, so ALL makes both calls and either bit alone makes one. The
// product SDK receives the properties with their types, while the attribution SDK gets a converted
// copy, which is built only when its bit is set.
void Analysis::SendEvent(std::string_view eventName, const PropertyMap& properties, EAnalysisSDK sdkId) {
    if (Includes(sdkId, EAnalysisSDK::AF))
        Sdk<AttributionSdk>::Get().SendEvent(eventName, AsTexts(properties));
    if (Includes(sdkId, EAnalysisSDK::TGA))
        Product().Track(eventName, properties);
}

// Lets a milestone lookup be passed in directly: an empty result means that no event is due, and
// nothing is sent.
void Analysis::SendMilestone(std::optional<std::string_view> eventName, EAnalysisSDK sdkId) {
    if (eventName)
        SendEvent(*eventName, sdkId);
}

// Fires an event instead of calling the SDK; OnSetUserAttributeEvent reads isOnlyOnce to choose
// between UserSet and UserSetOnce.
void Analysis::SetUser(PropertyMap properties) {
    Events<SetUserAttributeEvent>::Fire({.userAttribute = std::move(properties), .isOnlyOnce = false});
}

void Analysis::SetUserOnce(PropertyMap properties) {
    Events<SetUserAttributeEvent>::Fire({.userAttribute = std::move(properties), .isOnlyOnce = true});
}

bool Analysis::IsNewUser() {
    return GameState::Instance().CrossOrganicHours() <= kNewUserHours;
}

// A handler that is missing from these lists is never called, so a new one must be declared in the
// class and added here. Listen deduces the event type from each handler's parameter, which is why
// plain names are enough.
void Analysis::OnCreateInstance() {
    Listen(&Analysis::OnStartGameEvent, &Analysis::OnExitGameEvent, &Analysis::OnClickPageEvent,
           &Analysis::OnSplashWeixinShowEvent, &Analysis::OnSplashWeixinLoginEvent, &Analysis::OnDataRvCountChangeEvent,
           &Analysis::OnLoginedServerEvent, &Analysis::OnUseLevelUpEvent, &Analysis::OnLevelCompletedEvent);
    Listen(&Analysis::OnIntShowEvent, &Analysis::OnIntShowButnoneEvent, &Analysis::OnInterstitialedShowEvent,
           &Analysis::OnInterstitialedShowButnoneEvent, &Analysis::OnSplashShowEvent,
           &Analysis::OnSplashShowButnoneEvent, &Analysis::OnRVShowEvent, &Analysis::OnRvShowButtonnoneEvent,
           &Analysis::OnFirstAdRvShowEvent);
    Listen(&Analysis::OnWithDrawPageShowEvent, &Analysis::OnWithDrawPageShowClickApplyEvent,
           &Analysis::OnWithDrawalFailedEvent, &Analysis::OnWithDrawalSucceedEvent,
           &Analysis::OnWithDrawalPaySucceedEvent, &Analysis::OnRedPacketShowEvent, &Analysis::OnRedPacketOpenEvent,
           &Analysis::OnRedPacketClickGetEvent, &Analysis::OnRedPacketGiveUpEvent);
    Listen(&Analysis::OnPrivacyAgreeEvent, &Analysis::OnGuideStart, &Analysis::OnGuideCompleted,
           &Analysis::OnSuperMinerShowEvent, &Analysis::OnSuperMinerCompleteDaysEvent,
           &Analysis::OnSuperMinerPointsChangedEvent, &Analysis::OnLotteryPageShowEvent,
           &Analysis::OnLotteryPageClickEvent, &Analysis::OnLotteryPageGetEvent);
    Listen(&Analysis::OnHangUpPageShowEvent, &Analysis::OnHangUpPageClickStartEvent,
           &Analysis::OnHangUpPageClickSpeedUpEvent, &Analysis::OnHangUpPageClickGetEvent,
           &Analysis::OnRaffleTicketNumChangeEvent, &Analysis::OnDataGoldChangedEvent, &Analysis::OnTaskPageShowEvent,
           &Analysis::OnTaskCompleteEvent, &Analysis::OnTaskDoneEvent, &Analysis::OnUseItemEvent);
    // OnGetItemEvent has three overloads, so its name alone does not tell Listen which event is
    // meant. The explicit type selects the overload.
    Listen<DataDetonatorNumChangedEvent>(&Analysis::OnGetItemEvent);
    Listen<DataMedicineNumChangedEvent>(&Analysis::OnGetItemEvent);
    Listen<DataLockPosPropNumChangedEvent>(&Analysis::OnGetItemEvent);
    Listen(&Analysis::OnShumengFakeEvent, &Analysis::OnToponTrackedEvent);
    Listen(&Analysis::OnFirstEvent, &Analysis::OnSetDynamicPropEvent, &Analysis::OnEnableAutoTrackEvent,
           &Analysis::OnSetUserAttributeEvent, &Analysis::OnSetCustomerUserIdEvent);
}

// The flush comes after the tracking call, so that this event is part of what is pushed out.
void Analysis::OnFirstEvent(const AnalyticsFirstEvent& event) {
    Product().TrackFirst(event);
    Product().Flush();
}

// The record serves only as a signal; the provider of the properties is created here.
void Analysis::OnSetDynamicPropEvent(const SetDynamicPropEvent&) {
    Product().SetDynamicSuperProperties(std::make_shared<DynamicProp>());
}

void Analysis::OnEnableAutoTrackEvent(const EnableAutoTrackEvent&) {
    Product().EnableAutoTrack(ProductAnalyticsSdk::kAppStart | ProductAnalyticsSdk::kAppEnd |
                              ProductAnalyticsSdk::kAppInstall);
}

// The end of the path for SetUser, SetUserOnce and whoever else fires this event.
void Analysis::OnSetUserAttributeEvent(const SetUserAttributeEvent& event) {
    if (event.isOnlyOnce)
        Product().UserSetOnce(event.userAttribute);
    else
        Product().UserSet(event.userAttribute);
}

// Gives the attribution SDK the device id of the product SDK, so that the records of both can be
// matched by one id.
void Analysis::OnSetCustomerUserIdEvent(const SetCustomerUserIdEvent&) {
    Sdk<AttributionSdk>::Get().SetCustomerUserId(Product().DeviceId());
}

} // namespace qv
