/*
 * Starts the attribution SDK on the first frame and handles the messages that come back from it.
 * Conversion data arrive as JSON, are read into a record of optional texts, and then go two ways:
 * media source and organic status into GameState, campaign details into the user properties. The
 * properties leave as a SetUserAttributeEvent, so this code does not call the product SDK itself.
 * Without an "af" section in the configuration, nothing is started.
 */
#include "platform/analytics/AttributionObjectScript.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/records/JsonUtil.h"
#include "data/sdk/SDKConfig.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Ascii.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "events/AdEvents.h"
#include "events/AnalyticsEvents.h"
#include "platform/analytics/AttributionSdk.h"

namespace qv {
namespace {

/// None when the data lack it.
using Field = std::optional<std::string>;

/// Ad networks send ids as numbers and flags as either, so any value is taken as its text.
void ReadMember(const Json& member, Field& field) {
    field = JsonUtil::ToString(member);
}

// Only the text "true", in upper or lower case, sets the flag; any other value, such as "1",
// clears it.
void ReadMember(const Json& member, bool& flag) {
    flag = AsciiLower(JsonUtil::ToString(member)) == "true";
}

// Empty text counts as missing: an empty first value and a second of "123" give "123". If neither
// is there, the result is empty.
std::string FirstFilled(const Field& first, const Field& second) {
    return first && !first->empty() ? *first : second.value_or("");
}

} // namespace

// One attribution answer. A member that the JSON lacks keeps its initial state: no value for a
// Field, false for the flag. This lets the methods below tell a missing status from one that was
// sent.
struct AttributionObjectScript::AfConversionObject {
    Field adgroup;
    Field campaign;
    Field retargeting_conversion_type;
    Field media_source;
    Field adset_id;
    Field campaign_id;
    Field install_time;
    Field adgroup_id;
    bool is_mobile_data_terms_signed = false;
    Field click_time;
    Field agency;
    Field adset;
    Field ad_id;
    Field af_siteid;
    Field af_ad;
    Field http_referrer;
    Field af_channel;
    Field is_paid;
    Field af_sub5;
    Field af_sub4;
    Field af_sub3;
    Field af_sub2;
    Field is_fb;
    Field af_status;
    Field af_adset;
    Field af_adset_id;

    // Pairs each JSON key with its member for ForEachField. A new member is filled only if it is
    // also listed here.
    static void Fields(auto&& field) {
        field("adgroup", &AfConversionObject::adgroup);
        field("campaign", &AfConversionObject::campaign);
        field("retargeting_conversion_type", &AfConversionObject::retargeting_conversion_type);
        field("media_source", &AfConversionObject::media_source);
        field("adset_id", &AfConversionObject::adset_id);
        field("campaign_id", &AfConversionObject::campaign_id);
        field("install_time", &AfConversionObject::install_time);
        field("adgroup_id", &AfConversionObject::adgroup_id);
        field("is_mobile_data_terms_signed", &AfConversionObject::is_mobile_data_terms_signed);
        field("click_time", &AfConversionObject::click_time);
        field("agency", &AfConversionObject::agency);
        field("adset", &AfConversionObject::adset);
        field("ad_id", &AfConversionObject::ad_id);
        field("af_siteid", &AfConversionObject::af_siteid);
        field("af_ad", &AfConversionObject::af_ad);
        field("http_referrer", &AfConversionObject::http_referrer);
        field("af_channel", &AfConversionObject::af_channel);
        field("is_paid", &AfConversionObject::is_paid);
        field("af_sub5", &AfConversionObject::af_sub5);
        field("af_sub4", &AfConversionObject::af_sub4);
        field("af_sub3", &AfConversionObject::af_sub3);
        field("af_sub2", &AfConversionObject::af_sub2);
        field("is_fb", &AfConversionObject::is_fb);
        field("af_status", &AfConversionObject::af_status);
        field("af_adset", &AfConversionObject::af_adset);
        field("af_adset_id", &AfConversionObject::af_adset_id);
    }
};

// Debug logging is set before Init and Init comes before Start, so the setting already holds while
// the SDK starts.
void AttributionObjectScript::OnFirstFrame() {
    const std::shared_ptr<SDKConfig> config = Global<SDKConfig>::Value();
    if (!config || !config->af) {
        Logger::LogError("the SDK configuration has no \"af\" section; attribution stays off");
        // Puts an empty entry in place of the SDK and leaves before any of the calls below.
        return Sdk<AttributionSdk>::Install(nullptr);
    }
    devKey = config->af->Key;
    appID = config->af->APP_ID;
    getConversionData = true;
    // True only when the log level is exactly DEBUG.
    isDebug = Logger::LogLevel() == static_cast<int>(ELogType::DEBUG);

    AttributionSdk& sdk = Sdk<AttributionSdk>::Get();
    sdk.SetDebugLog(isDebug);
    // The name of this scene object tells the SDK where to send its answers, which then arrive in
    // OnMessage.
    sdk.Init(devKey, appID, getConversionData ? Object().Name() : "");
    sdk.Start();
    sdk.SetCollectOaid(true);
    sdk.SetCollectImei(true);
}

// Returns true for the four callbacks of the SDK, whether they bring data or a failure, and false
// for any other method, so that the caller knows it was not handled here.
bool AttributionObjectScript::OnMessage(std::string_view method, std::string_view argument) {
    AttributionSdk& sdk = Sdk<AttributionSdk>::Get();
    if (method == AttributionSdk::kConversionData) {
        OnConversionData(argument);
    } else if (method == AttributionSdk::kOpenAttribution) {
        // An opened attribution link is only logged and parsed; no game state changes. Failures
        // are just logged.
        sdk.Log(method, argument);
        sdk.ParseCallback(argument);
    } else if (method == AttributionSdk::kConversionDataFailed || method == AttributionSdk::kOpenAttributionFailed) {
        sdk.Log(method, argument);
    } else {
        return false;
    }
    return true;
}

void AttributionObjectScript::OnConversionData(std::string_view conversionData) {
    AttributionSdk& sdk = Sdk<AttributionSdk>::Get();
    // The raw text is logged before it is parsed, so that the log shows what arrived whatever
    // follows.
    sdk.Log("didReceiveConversionData", conversionData);

    const std::shared_ptr<const Json> json = JsonUtil::Parse(conversionData);
    AfConversionObject data;
    // The type of each member selects the ReadMember overload, so the flag and the texts go
    // through the same loop. A key that is not in the JSON is skipped.
    ForEachField(data, [&json](std::string_view name, auto& field) {
        if (const Json* member = JsonUtil::GetObject(*json, name))
            ReadMember(*member, field);
    });
    // This second reading of the same text, by the SDK's own parser, serves only the log.
    for (const auto& [key, value] : sdk.ParseCallback(conversionData))
        Logger::LogFormat("conversion data {0}: {1}", key, value);

    StoreStatus(data);
    ReportCampaign(data);
}

// A missing status counts as organic in GameState, but no event is fired for it. With "Organic"
// the event repeats that word; any other status that is present is passed on as "Non-organic".
void AttributionObjectScript::StoreStatus(const AfConversionObject& data) {
    GameState::Instance().SetMediaSource(data.media_source.value_or("[null]"));
    const bool organic = data.af_status.value_or("Organic") == "Organic";
    // Stored before the event is fired, so that a listener that reads GameState finds the new
    // status.
    GameState::Instance().SetOrganicStatus(organic);
    if (data.af_status)
        Events<AFStatusTransmitEvent>::Fire({organic ? "Organic" : "Non-organic"});
}

// Gathers the campaign details that have a value and sends them as properties to be set once, so
// that a later answer does not replace those already recorded.
void AttributionObjectScript::ReportCampaign(const AfConversionObject& data) {
    // The af_ form wins over the plain one, and the choice serves both the properties and
    // GameState.
    const std::string adsetId = FirstFilled(data.af_adset_id, data.adset_id);
    const std::string adset = FirstFilled(data.af_adset, data.adset);
    const std::pair<std::string_view, Field> entries[] = {
        {"user_media_source", data.media_source},
        {"af_status", data.af_status},
        {"campaign", data.campaign},
        {"campaign_id", data.campaign_id},
        {"af_adset_id", adsetId},
        {"af_adset", adset},
        {"af_ad", data.af_ad},
        {"ad_id", data.ad_id},
        {"af_siteid", data.af_siteid},
    };
    PropertyMap properties;
    for (const auto& [key, value] : entries) {
        // Missing and empty values are left out. As the properties are set only once, sending an
        // empty one would take the place of a real value that comes later.
        if (value && !value->empty())
            properties.Set(key, *value);
    }
    Logger::LogFormat("channel: {0}", GameConfiguration::Instance().CHANNEL_NAME);

    // The task holds its own copy of the text, because it may run after this method has returned.
    // An empty id is not posted, so the stored one stays.
    if (!adsetId.empty())
        Executor::Post([adsetId] { GameState::Instance().SetAdset_ID(adsetId); });
    if (!adset.empty())
        Executor::Post([adset] { GameState::Instance().SetAdset(adset); });
    // Analysis takes this event and passes the properties to UserSetOnce. It is fired even when no
    // entry had a value.
    Events<SetUserAttributeEvent>::Fire({.userAttribute = std::move(properties), .isOnlyOnce = true});
}

} // namespace qv
