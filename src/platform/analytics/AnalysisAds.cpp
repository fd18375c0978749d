/*
 * Reports ad impressions, missing ads and the progress of rewarded videos. Handlers translate an
 * ad event into SendEvent calls, often with another name or another set of properties for each
 * SDK. Counts and prices are also looked up in milestone tables, and the name found there goes out
 * through SendMilestone. Impression data with revenue take their own path, through PropertiesOf
 * and the table of location keys.
 */
#include "platform/analytics/Analysis.h"

#include "cash/account/GameCashState.h"
#include "core/log/Logger.h"
#include "platform/analytics/Milestone.h"

namespace qv {
namespace {

// For all players, sent to the attribution SDK. Each entry pairs a number of videos with the event
// name for it.
constexpr Milestone kVideos[] = {{3, "adrvshow_over3"},
                                 {5, "adrvshow_over5"},
                                 {10, "adrvshow_over10"},
                                 {20, "adrvshow_over20"},
                                 {30, "adrvshow_over30"}};
// Looked up with the same count as kVideos, but only for new users and for both SDKs. At 10 videos
// both tables have an entry.
constexpr Milestone kNewUserVideos[] = {{5, "DNU_RVover5"},   {10, "DNU_RVover10"}, {15, "DNU_RVover15"},
                                        {20, "DNU_RVover20"}, {25, "DNU_RVover25"}, {30, "DNU_RVover30"}};
// Looked up with the ecpm of the event, not with a count of videos.
constexpr Milestone kFirstVideoEcpm[] = {
    {60, "topon_ilrd_over60"},   {80, "topon_ilrd_over80"},   {100, "topon_ilrd_over100"}, {120, "topon_ilrd_over120"},
    {150, "topon_ilrd_over150"}, {180, "topon_ilrd_over180"}, {200, "topon_ilrd_over200"}, {300, "topon_ilrd_over300"}};

/// The key under which an impression of each ad type carries its location.
constexpr std::pair<std::string_view, std::string_view> kLocationKeys[] = {
    {"RewardAd", "rv_location"},
    {"InterstitialAd", "video_location"},
    {"IntersImageAd", "Inter_location"},
    {"NativeAd", "native_location"},
};

// The revenue goes out twice with the same amount: publisher_revenue stands beside the currency of
// the impression, af_revenue beside the fixed CNY. No conversion takes place here. The location is
// not included, because its key depends on the ad type; OnToponTrackedEvent adds it.
PropertyMap PropertiesOf(const AdImpression& info) {
    return {
        {"adunit_id", info.adUnitId},
        {"adunit_name", ""},
        {"adunit_format", info.adFormat},
        {"currency", info.currency},
        {"publisher_revenue", info.publisherRevenue},
        {"network_name", info.networkFirmId},
        {"precision", info.precision},
        {"network_placement_id", info.networkPlacementId},
        {"adgroup_name", ""},
        {"adgroup_type", ""},
        {"adgroup_priority", info.adSourceIndex},
        {"adgroup_id", info.adSourceId},
        {"id", info.id},
        {"af_revenue", info.publisherRevenue},
        {"segment_id", info.segmentId},
        {"af_currency", "CNY"},
    };
}

} // namespace

// The total in the event drives the milestones, while the daily number comes from GameCashState at
// this moment.
void Analysis::OnDataRvCountChangeEvent(const DataRvCountChangeEvent& event) {
    // The daily count does not hold this video yet.
    SetUser({{"daily_ad_count_rv", GameCashState::Instance().DailyRvCount()}, {"ad_count_rv", event.Count}});
    SendMilestone(HighestReached(kVideos, event.Count), AF);
    // An addition to the general milestone, not a replacement: a new user can cause both.
    if (IsNewUser())
        SendMilestone(HighestReached(kNewUserVideos, event.Count), ALL);
}

// Each SDK has its own event name here, and only the product SDK learns the location. The constant
// ad_counts of 1 means that the sum over these events equals their number.
void Analysis::OnIntShowEvent(const AdIntShowEvent& event) {
    SendEvent("ad_inter_show", AF);
    SendEvent("ad_int_show", {{"Inter_location", event.adLocation}, {"ad_counts", 1}}, TGA);
}

void Analysis::OnIntShowButnoneEvent(const AdIntShowButnoneEvent& event) {
    SendEvent("ad_int_show_butnone", {{"Inter_location", event.adLocation}}, ALL);
}

void Analysis::OnInterstitialedShowEvent(const AdInterstitialedShowEvent&) {
    SendEvent("ad_video_show", AF);
}

void Analysis::OnInterstitialedShowButnoneEvent(const AdInterstitialedShowButnoneEvent&) {
    SendEvent("ad_video_show_butnone", TGA);
}

void Analysis::OnSplashShowEvent(const AdSplashShowEvent&) {
    SendEvent("ad_splash_show", ALL);
}

void Analysis::OnSplashShowButnoneEvent(const AdSplashShowButnoneEvent&) {
    SendEvent("ad_splash_show_butnone", ALL);
}

// The event carries the experience of this one video; the user properties carry it again beside
// the accumulated amount from GameCashState.
void Analysis::OnRVShowEvent(const AdRvShowEvent& event) {
    SendEvent("ad_rv_show", {{"rv_location", event.adLocation}, {"ad_counts", 1}, {"ad_exp_add", event.adExp}}, ALL);
    SetUser({{"exp_profit", event.adExp}, {"exp_amout", GameCashState::Instance().CashAccTicket()}});
}

// The two names differ in spelling between the SDKs, so one call with ALL cannot replace the pair.
void Analysis::OnRvShowButtonnoneEvent(const AdRvShowButtonnoneEvent& event) {
    const PropertyMap properties{{"rv_location", event.adLocation}};
    SendEvent("ad_rv_show_buttonnone", properties, AF);
    SendEvent("ad_rv_show_butnone", properties, TGA);
}

// Nothing here checks that the video is the first; that is left to whoever fires the event.
void Analysis::OnFirstAdRvShowEvent(const FirstAdRvShowEvent& event) {
    SendMilestone(HighestReached(kFirstVideoEcpm, event.ecpm), ALL);
}

// Sends one impression with all its revenue data to both SDKs, after writing the raw JSON to the
// debug log.
void Analysis::OnToponTrackedEvent(const ToponIlrdEvent& event) {
    Logger::LogDebugFormat("OntopOnTrackedEvent adType:{0} adLocation:{1} data:{2}", event.adType, event.adLocation,
                           event.info.rawJson);
    PropertyMap properties = PropertiesOf(event.info);
    // The ad types in the table are distinct, so one key at most is added. A RewardAd at "shop"
    // gets rv_location = "shop", and with an empty location it gets the text "null". An ad type
    // that is not in the table is still reported, but without a location.
    for (const auto& [adType, key] : kLocationKeys) {
        if (adType == event.adType)
            properties.Set(key, event.adLocation.empty() ? "null" : event.adLocation);
    }
    SendEvent("Topon_ilrd", properties, ALL);
}

} // namespace qv
