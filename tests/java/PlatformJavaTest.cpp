/*
 * Drives the platform object against a Java plugin that writes down the calls it gets. Start boots
 * the engine with the bridge, resets the plugin to the wanted behaviour and then initialises the
 * platform, whose result depends on that behaviour. Calls reads the plugin's record back, while
 * login answers are collected in a trace on the C++ side.
 */
#include "core/host/ServerAddresses.h"
#include "core/log/Logger.h"
#include "engine/java/JniBridge.h"
#include "java/TheMachine.h"
#include "platform/native/Platform.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

class PlatformJavaTest : public HostTest {
protected:
    /// Gives what `Initialize` does.
    bool Start(const std::string& userPlugin, EPlatform platform = EPlatform::Android) {
        EngineOptions options = DefaultOptions();
        options.javaBridge = MakeJniBridge(TheMachine());
        options.application.platform = platform;
        Boot(options);
        StartHost();
        m_pPlugin = Java::FindClass("com.kelvo.plugin.Plugins");
        // The Java machine outlives a single test, and its static state with it, so the plugin is
        // reset before Initialize looks at it.
        m_pPlugin->CallStatic("reset", userPlugin);
        return Platform::Instance()->Initialize();
    }

    std::string Calls() const { return m_pPlugin->CallStatic<std::string>("calls"); }

    static std::string Readings() {
        Platform& platform = *Platform::Instance();
        return Format("{0}|{1}|{2}|{3}", platform.GetChannelName(), platform.GetShumengDid(),
                      platform.GetNetworkState(), platform.IsShownSatrtAd());
    }

    void LogIn(std::string caller) {
        // The answer can come after LogIn has returned, so the caller's name is moved into the
        // callback. Empty parts leave no mark, and a failed login reads "a:False".
        Platform::Instance()->Login(
            [this, caller = std::move(caller)](bool ok, const std::string& openid, const std::string& token) {
                m_pAnswers.Add(Format("{0}:{1}{2}{3}", caller, ok, openid, token));
            });
    }

    std::shared_ptr<JavaClass> m_pPlugin;
    Trace m_pAnswers;
};

TEST_F(PlatformJavaTest, EveryCallReachesThePlugin) {
    EXPECT_TRUE(Start("present"));
    Logger::SetLogLevel(ELogType::DEBUG);
    EXPECT_EQ(Readings(), "渠道|device-1|False|True");

    Platform& platform = *Platform::Instance();
    platform.SetStartAd();
    platform.ShareToWechat("来挖矿");
    platform.StartShock(std::nullopt, 0);
    // A missing pattern becomes [50, 50], but an empty one is passed on empty. The second number
    // changes on the way in two cases: 0 arrives as -1 and -1 as 0, while 2 stays 2.
    platform.StartShock(std::vector<int64_t>{1, 2, 3}, -1);
    platform.StartShock(std::vector<int64_t>{}, 2);
    platform.StopShock();
    EXPECT_EQ(Calls(), "setShowAd;share 来挖矿;start activity [50, 50] -1;start activity [1, 2, 3] 0;"
                       "start activity [] 2;stop activity;");
    // The plugin's message about the share is handled in a frame, so it is in the log only after a
    // step.
    Step();
    EXPECT_NE(m_pLog.Everything().find("wechatMsgSuccess"), std::string::npos);
}

TEST_F(PlatformJavaTest, WithoutAUserPluginThereAreDefaultsAndOffAndroidNoVibration) {
    EXPECT_FALSE(Platform::Instance()->Initialize());
    EXPECT_EQ(Readings(), "None||True|False");

    EXPECT_FALSE(Start("absent", EPlatform::Linux));
    EXPECT_EQ(Readings(), "None||True|True");
    LogIn("a");
    EXPECT_EQ(m_pAnswers.Take(), "a:False");
    Platform::Instance()->ShareToWechat("text");
    Platform::Instance()->StartShock(std::nullopt, -1);
    Platform::Instance()->StopShock();
    // Off Android neither the vibration nor the share leaves a call in the plugin's record.
    EXPECT_EQ(Calls(), "");
}

TEST_F(PlatformJavaTest, APluginThatThrowsAtTheStartKeepsWhatWasBoundBefore) {
    EXPECT_FALSE(Start("broken"));
    EXPECT_TRUE(m_pLog.TakeProblem("no user plugin today"));
    // The vibration still reaches the plugin with its activity, although the initialisation failed
    // at the user plugin.
    Platform::Instance()->StopShock();
    EXPECT_EQ(Calls(), "stop activity;");
}

TEST_F(PlatformJavaTest, OnlyACodeOfZeroWithAUidGoesOnToWeChatAndTheNewestCallerIsAnsweredOnce) {
    Start("present");
    ServerAddresses::Instance().weChat = "https://wechat.example";
    // Code and uid must both be right: an empty uid, a code given as text and a missing code all
    // fail. 4294967296 is 2 to the 32nd, which would become 0 if it were cut to 32 bits. The last
    // three are not an object, not complete and not there.
    for (const char* answer : {R"({"code":0,"uid":""})", R"({"code":"0","uid":"x"})", R"({"code":-2,"uid":"x"})",
                               R"({"code":4294967296,"uid":"x"})", R"({"uid":"x"})", "[]", "{", ""}) {
        m_pPlugin->CallStatic("answerLogin", std::string(answer));
        LogIn("a");
        Step(3);
        EXPECT_EQ(m_pAnswers.Take(), "a:False") << answer;
    }
    EXPECT_TRUE(m_pLog.TakeProblem("WeChat is not installed"));
    // None of the refused answers may lead to a request.
    EXPECT_TRUE(m_pTransport->Calls().empty());

    m_pPlugin->CallStatic("answerLogin", std::string(R"({"code":0,"uid":"granted"})"));
    LogIn("old");
    LogIn("new");
    Step(4);
    // Both logins send their request, but the second callback has replaced the first, so "old" is
    // never answered.
    EXPECT_EQ(m_pTransport->Calls("&code=granted&").size(), 2u);
    EXPECT_EQ(m_pAnswers.Take(), "new:False");
}

} // namespace
} // namespace qv
