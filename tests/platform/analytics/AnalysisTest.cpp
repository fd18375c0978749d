/*
 * Checks how the analytics bridge turns events and instructions into SDK calls, and how the
 * attribution answer gets into the game state. Most tests need only the Analysis instance and read
 * the calls back as text records, which reading removes. Tests of the start itself create the SDK
 * host objects through StartSdks, after the configuration or the answer has been prepared. Convert
 * then delivers conversion data to one of these objects by its name.
 */
#include "platform/analytics/Analysis.h"

#include "core/records/JsonUtil.h"
#include "data/sdk/SDKConfig.h"
#include "data/state/GameState.h"
#include "desktop/standins/FileAnalytics.h"
#include "desktop/standins/StandIns.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "events/AdEvents.h"
#include "platform/PlatformTest.h"
#include "platform/analytics/SdkTemplates.h"
#include "support/game/AnalyticsReader.h"
#include "support/host/EventRecorder.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

class AnalysisTest : public PlatformTest, protected AnalyticsReader {
protected:
    AnalysisTest() { Analysis::CreateInstance(); }

    void StartSdks() {
        for (const std::string_view path : kSdkTemplates)
            Resources::Require<Template>(path)->Instantiate();
        Step();
    }

    // Finds its receiver by object name, so StartSdks must have run first.
    static void Convert(std::string_view data) {
        Scene::SendMessage("AttributionObject", AttributionSdk::kConversionData, data);
    }
};

TEST_F(AnalysisTest, TheMaskPicksTheSdksAndOnlyAttributionGetsTexts) {
    // One value of each type, with those that are hard to write: 1e-7 must reach af without an
    // exponent, and NaN becomes an empty text there but null for tga. tga keeps numbers and
    // booleans as such, while both get the date as the same text.
    const PropertyMap values{
        {"i", 3},  {"f", 0.5f},          {"d", 1e-7}, {"b", true}, {"t", DateTime(2027, 1, 2, 3, 4, 5)},
        {"e", ""}, {"nan", std::nan("")}};
    Analysis::SendEvent("both", values, EAnalysisSDK::ALL);
    Analysis::SendEvent("one", EAnalysisSDK::AF);
    Analysis::SendEvent("other", EAnalysisSDK::TGA);
    EXPECT_EQ(
        TakeRecords(),
        (Lines{
            R"(af event both {"i":"3","f":"0.5","d":"0.0000001","b":"True","t":"2027-01-02 03:04:05","e":"","nan":""})",
            R"(tga event both {"i":3,"f":0.5,"d":1e-07,"b":true,"t":"2027-01-02 03:04:05","e":"","nan":null})",
            "af event one {}", "tga event other {}"}));
}

TEST_F(AnalysisTest, InstructionsReachTheSdksUntilTheBridgeEnds) {
    const auto instruct = [] {
        // The flag chooses between user_set for false and user_set_once for true.
        Events<SetUserAttributeEvent>::Fire({{{"a", 1}}, false});
        Events<SetUserAttributeEvent>::Fire({{{"b", 2}}, true});
        Events<EnableAutoTrackEvent>::Fire();
        Events<SetCustomerUserIdEvent>::Fire();
        Events<AnalyticsFirstEvent>::Fire({"first"});
    };
    instruct();
    // Five events make six records, with a flush at the end.
    EXPECT_EQ(TakeRecords(),
              (Lines{R"(tga user_set  {"a":1})", R"(tga user_set_once  {"b":2})", R"(tga auto_track  {"kinds":35})",
                     "af customer_user_id " + Application::DeviceIdentifier() + " {}", "tga first_event first {}",
                     "tga flush  {}"}));
    // The subscriptions end with the bridge, so the same five events now leave nothing.
    Analysis::Instance()->DestroyImmediate();
    instruct();
    EXPECT_EQ(TakeRecords(), Lines());
}

TEST_F(AnalysisTest, SuperPropertiesAreReadAfreshForEveryEvent) {
    // Fired once, yet both rounds of the loop see their own gold, so the properties are collected
    // at each send and not stored here.
    Events<SetDynamicPropEvent>::Fire();
    for (const int gold : {5, 70}) {
        GameState::Instance().SetGold(gold);
        // Drops whatever the change of gold itself has sent, leaving only the records of the event
        // below.
        TakeRecords();
        Analysis::SendEvent("dig", {{"own", 1}}, EAnalysisSDK::TGA);
        const Lines records = TakeRecords();
        // An assertion that stops the test, because the lines below index both records.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_TRUE(records[0].starts_with(R"(tga user_set_once  {"#distinct_id":"visitor-)")) << records[0];
        const Json properties = Json::parse(records[1].substr(records[1].find('{')));
        // 28 super properties and the event's own one.
        EXPECT_EQ(properties.size(), 28u + 1);
        EXPECT_EQ(properties.at("gold_profit"), gold);
        EXPECT_EQ(properties.at("os"), "android");
    }
}

TEST_F(AnalysisTest, TheHostsStartBothSdksAndTheCampaignIsStored) {
    // Must be set before the SDKs start, as it is the answer they give after kAnswerSeconds. A
    // filled af_adset wins over adset, while the empty af_adset_id gives way to adset_id. The
    // empty campaign is left out, the number 77 becomes text, and the last three members are
    // ignored.
    StandIns::Attribution().conversionData = R"({"af_status":"Paid","media_source":"net","campaign":"","ad_id":77,
        "af_adset_id":"","adset_id":"id","af_adset":"new","adset":"old","is_fb":false,"agency":null,"extra":[1]})";
    const EventRecorder<AFStatusTransmitEvent> statuses;
    StartSdks();
    RunFor(FileAttributionSdk::kAnswerSeconds + 0.1f);
    EXPECT_EQ(
        TakeRecords(),
        (Lines{
            R"(tga start dev-tga-app {"server":"https://analytics.quorvane.example"})", "af start dev-af-app {}",
            R"(tga user_set_once  {"user_media_source":"net","af_status":"Paid","af_adset_id":"id","af_adset":"new","ad_id":"77"})"}));
    const GameState& game = GameState::Instance();
    EXPECT_EQ(game.MediaSource() + ' ' + game.Adset_ID() + ' ' + game.Adset(), "net id new");
    EXPECT_FALSE(game.OrganicStatus());
    // Listeners get "Non-organic" and not the raw status "Paid".
    EXPECT_EQ(statuses.Last().afstatus, "Non-organic");
}

TEST_F(AnalysisTest, ConversionDataWithoutAStatusOrWithoutSenseAnnounceNothing) {
    const EventRecorder<AFStatusTransmitEvent> statuses;
    StartSdks();
    Convert(R"({"af_status":"Organic","media_source":"shop"})");
    EXPECT_EQ(statuses.Last().afstatus, "Organic");
    // An array and a broken text are each logged as a problem and leave the stored source alone.
    for (const char* data : {"[]", "{"}) {
        Convert(data);
        EXPECT_NE(m_pLog.TakeProblems(), "");
        EXPECT_EQ(GameState::Instance().MediaSource(), "shop");
    }
    // An empty object is valid, so the source is overwritten with "[null]"; without a status,
    // though, nothing is announced and the organic flag stays.
    Convert("{}");
    EXPECT_EQ(GameState::Instance().MediaSource(), "[null]");
    EXPECT_TRUE(GameState::Instance().OrganicStatus());
    EXPECT_EQ(statuses.Count(), 1);
}

TEST_F(AnalysisTest, AnSdkWithoutItsSectionStaysOff) {
    // Taken out before the start, when the hosts read their sections. Each absent one is named in
    // the log, and later events for that SDK vanish quietly.
    Global<SDKConfig>::Value()->af.reset();
    Global<SDKConfig>::Value()->tga.reset();
    StartSdks();
    const std::string problems = m_pLog.TakeProblems();
    EXPECT_NE(problems.find("\"af\""), problems.npos);
    EXPECT_NE(problems.find("\"tga\""), problems.npos);
    Analysis::SendEvent("dig", EAnalysisSDK::ALL);
    EXPECT_EQ(TakeRecords(), Lines());
}

} // namespace
} // namespace qv
