/*
 * Drives the module against a scripted transport and checks its device queries, its uploads and
 * its verdict event. Replies are set by address, and the posted bodies are compared as whole
 * texts.
 */
#include "cash/account/CheatModule.h"

#include "desktop/standins/DesktopPlugin.h"
#include "desktop/standins/StandIns.h"
#include "events/AdEvents.h"
#include "events/CashEvents.h"
#include "platform/native/Platform.h"
#include "support/game/CashTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class CheatModuleTest : public CashTest {
protected:
    static constexpr char kUpload[] = "/update/userinfo";

    CheatModuleTest() {
        StandIns::Install({});
        StandIns::Plugin().deviceId = "did";
        Platform::Instance()->Initialize();
        AnswerData(kUpload, R"({"effect":1,"user_info":{"device_type":2}})");
    }

    /// Runs the game, and the module with it.
    void Play(int seconds) {
        // One second at a time, so that the module's ticks and the game's time advance together.
        for (int second = 0; second < seconds; ++second) {
            m_pModule.Tick(1);
            RunFor(1);
        }
    }

    size_t Queries() const { return m_pTransport->Calls("/q?").size(); }

    CheatModule m_pModule;
};

TEST_F(CheatModuleTest, TheDeviceIsCheckedEveryMinuteUntilTheServiceAnswers) {
    LogIn();
    const EventRecorder<ShumengFakeEvent> verdicts;
    // Without a device id nothing is sent at all, not even a query.
    StandIns::Plugin().deviceId.clear();
    m_pModule.OnEnterGame();
    Play(2);
    EXPECT_TRUE(m_pTransport->Calls().empty());

    StandIns::Plugin().deviceId = "did";
    Play(60); // Offline.
    m_pTransport->Reply("/q?", "{}");
    Play(60);
    m_pTransport->Reply("/q?", R"({"device_type":0})");
    // Long enough for further checks, yet the count stays at three: the answer with a device_type
    // ends them.
    Play(180);

    EXPECT_EQ(Queries(), 3u);
    EXPECT_EQ(Posted(kUpload), std::vector<std::string>(3, R"({"user_id":7,"app_id":62,"did":"did"})"));
    ASSERT_EQ(verdicts.Count(), 1);
    EXPECT_TRUE(verdicts.Last().fakeResult);
    EXPECT_EQ(verdicts.Last().did, "did");
}

TEST_F(CheatModuleTest, UploadsWaitForTheLoginAndLeavingTheGameStopsTheCheck) {
    m_pModule.OnEnterGame();
    Events<AFStatusTransmitEvent>::Fire({"Organic"});
    Events<AFStatusTransmitEvent>::Fire({"Non-organic"});
    Play(2);
    EXPECT_TRUE(Posted(kUpload).empty());

    LogIn();
    // Two bodies go out after the login, and the second carries the later of the two statuses.
    Play(2);
    m_pModule.OnExitGame();
    Events<AFStatusTransmitEvent>::Fire({"Organic"});
    // Longer than the minute between checks, so a check still running would make a second query.
    Play(70);
    ASSERT_EQ(Posted(kUpload).size(), 2u);
    EXPECT_EQ(Posted(kUpload)[1], R"({"user_id":7,"app_id":62,"af_status":"Non-organic"})");
    EXPECT_EQ(Queries(), 1u);
}

} // namespace
} // namespace qv
