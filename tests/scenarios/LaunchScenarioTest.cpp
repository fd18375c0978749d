/*
 * Takes the game from its launch through consent, update, login and loading to the main scene, and
 * breaks that way at several points. A server that must differ from the start is prepared in
 * options before Launch; later faults are set on the running server. Scripts wait for the screens,
 * ScenesOnTheWay records the scenes up to the main one, and counters on login events show that a
 * player enters once. Some tests launch twice to see what the first launch left behind.
 */
#include "core/events/Events.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/java/Java.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "events/AnalyticsEvents.h"
#include "events/CashEvents.h"
#include "platform/Sdk.h"
#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/launch/LoadingUIPanel.h"
#include "scenarios/Scenario.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

class LaunchScenario : public Scenario {
protected:
    LaunchScenario() {
        // Links the game opens are collected here in order, for the tests to compare.
        options.openUrl = [this](const std::string& url) { m_pOpenedUrls.push_back(url); };
    }

    /// Each scene in turn, up to the main one.
    std::string ScenesOnTheWay() {
        std::string scenes;
        const auto arrived = [&scenes] {
            // The scene is looked at again and again, so a name is added just when it differs from
            // the last one. The trailing space ends each name, which gives strings such as
            // "launcher main ".
            if (!scenes.ends_with(Scene::Name() + ' '))
                scenes += Scene::Name() + ' ';
            return Scene::Name() == "main";
        };
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Game().StepUntil(arrived, 30));
        return scenes;
    }

    void LaunchWithUpdate(std::string changes) {
        // Runs later, inside Launch, so it owns its copy of the text.
        options.prepareServices = [changes = std::move(changes)](LocalServices& services) {
            services.PatchConfig("versionupgrade", changes);
        };
        Launch();
        Play("until UpdateUIPanel\nrun 0.6");
    }

    /// Without the plugin, a login is refused before its call returns.
    void FailALoginAtOnce() {
        Launch();
        // Taken away after Launch, so that the start itself goes well and the login is the first
        // to miss it.
        Java::SetBridge(nullptr);
        LogIn();
        Play("until LoadingUIPanel/TimeOutScreen");
    }

    std::vector<std::string> m_pOpenedUrls;
};

TEST_F(LaunchScenario, ConsentAndIntroComeOnlyAtTheFirstLaunch) {
    Launch();
    Play(R"(until PolicyUIPanel
            run 0.6
            tap agreeBtn
            gone PolicyUIPanel
            tap wechatBtn
            until LoadingUIPanel/Slider
            run 1.5
            expect Slider/progress 5)");
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
    // Time for the first run to be saved before the second launch, which must skip both the
    // consent and the timeline scene.
    Play("until MainUIPanel\nrun 11");

    Launch();
    Play("until wechatBtn");
    EXPECT_FALSE(Shows("PolicyUIPanel"));
    Play("tap wechatBtn");
    EXPECT_EQ(ScenesOnTheWay(), "launcher main ");
}

TEST_F(LaunchScenario, TheStartNeedsNoEvenPaceUntilItsFirstScreenIsUp) {
    Launch();
    bool upTooSoon = false;
    ASSERT_TRUE(Game().StepUntil(
        [&] {
            const bool shown = Shows("PolicyUIPanel");
            // Latched with |=, because the flag may be wrong in a single step and right again when
            // the screen appears.
            upTooSoon |= !shown && Application::IsFirstScreenUp();
            return shown;
        },
        30));
    EXPECT_FALSE(upTooSoon);
    EXPECT_TRUE(Application::IsFirstScreenUp());
}

TEST_F(LaunchScenario, RefusedConsentQuitsAndIsAskedAgain) {
    Launch();
    Play("until PolicyUIPanel\nrun 0.6");
    Game().Execute("tap exitBtn");
    EXPECT_TRUE(Application::IsQuitRequested());

    // Refusing stores no consent, so the next launch has to ask again.
    Launch();
    Play("until PolicyUIPanel");
}

TEST_F(LaunchScenario, WithoutAServerTheTimeOutViewRetries) {
    options.prepareServices = [](LocalServices& services) { services.Stop(); };
    Launch();
    // The first retry still finds no server and must end at the same view, ready for another.
    Play("until UpdateUIPanel/TimeOutScreen\nrun 0.6\ntap Start\nuntil UpdateUIPanel/TimeOutScreen");
    Services().Start();
    // Without consent the empty update screen stays behind the consent screen.
    Play("tap Start\nuntil PolicyUIPanel\nrun 0.6");
    EXPECT_EQ(Play("screens"), R"({"ok":true,"screens":["UpdateUIPanel","PolicyUIPanel"]})");
    Play("tap agreeBtn\ngone PolicyUIPanel");

    // Stopped a second time, so that the login meets its own time-out, on another screen than the
    // start did.
    Services().Stop();
    Play("tap wechatBtn\nuntil LoadingUIPanel/TimeOutScreen");
    Services().Start();
    m_pLog.TakeProblems();
    Play("tap Start");
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
}

TEST_F(LaunchScenario, ARetryThatFailsAtOnceLeavesTheTimeOutViewUp) {
    FailALoginAtOnce();
    int failures = 0;
    // Registered after the first failure, so it counts the retry's alone.
    Events<SplashWeixinLoginEvent>::Register([&failures](const SplashWeixinLoginEvent&) { ++failures; });
    Play("tap Start\nrun 1");
    EXPECT_EQ(failures, 1);
    // The failure arrives before the retry's login call returns. A retry that hid the view after
    // that call would hide what the failure had just put up, and leave no button to press.
    EXPECT_TRUE(Shows("LoadingUIPanel/TimeOutScreen"));
}

TEST_F(LaunchScenario, TheSubjectOfTheMailCannotAddAHeader) {
    struct OddDevice final : ProductAnalyticsSdk {
        // A space, an ampersand, an equals sign and a character outside ASCII. Left as it is,
        // "&cc=" would begin a new field of the mail; encoded, it stays in the subject as
        // %26cc%3D, and the last character becomes its three UTF-8 bytes.
        std::string DeviceId() const override { return "a b&cc=矿"; }
    };

    FailALoginAtOnce();
    Sdk<ProductAnalyticsSdk>::Install(std::make_shared<OddDevice>());
    Play("tap SendEmail");
    EXPECT_EQ(m_pOpenedUrls, std::vector{"mailto:support@quorvane.example?subject=Quorvane-" + Application::Version() +
                                         '-' + Application::DeviceIdentifier() + "-a%20b%26cc%3D%E7%9F%BF-0"});
}

TEST_F(LaunchScenario, ClosingTheTimeOutViewQuits) {
    options.prepareServices = [](LocalServices& services) { services.Stop(); };
    Launch();
    Play("until UpdateUIPanel/TimeOutScreen\nrun 0.6");
    Game().Execute("tap closeBtn");
    EXPECT_TRUE(Application::IsQuitRequested());
    m_pLog.TakeProblems();
}

TEST_F(LaunchScenario, AForcedUpdateOffersNoWayOn) {
    LaunchWithUpdate(R"({"data":{"latest_version":true,"force_version":true,"title":"必须更新",
                                 "channel":{"other":"https://other.test/","desktop":"https://shop.test/"}}})");
    Play("expect UpdateUIPanel/Image 必须更新\ntap force\nrun 2");
    // Of the two channels the desktop one is opened. The update screen stays up afterwards, as the
    // running game is still the old one.
    EXPECT_EQ(m_pOpenedUrls, std::vector<std::string>{"https://shop.test/"});
    EXPECT_FALSE(Shows("cancel"));
    EXPECT_EQ(Play("screens"), R"({"ok":true,"screens":["UpdateUIPanel"]})");
}

TEST_F(LaunchScenario, AnOptionalUpdateCanBeDeclined) {
    // The same answer without force_version, which is what brings the cancel button.
    LaunchWithUpdate(R"({"data":{"latest_version":true}})");
    Play("tap cancel\ngone UpdateUIPanel");
    LogIn();
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
}

TEST_F(LaunchScenario, OnlyTheFailedConfigurationIsAskedForAgain) {
    Launch();
    Services().Fail("adshow", {.times = 1});
    // This one fails too, yet the retry below asks for adshow alone: a missing withdraw_grads does
    // not hold up the entry.
    Services().Fail("withdraw_grads");
    LogIn();
    Play("until OkButton2\nrun 0.6");
    EXPECT_TRUE(m_pLog.TakeProblem("adshow 配置加载失败  data: "));
    EXPECT_EQ(Services().Requests("SysControl").size(), 1u);

    // Cleared so that the counts below cover the retry and not the first round.
    Services().ClearRequests();
    Play("tap OkButton2");
    ASSERT_TRUE(Game().StepUntil([] { return Scene::Name() == "timeline"; }, 5));
    ASSERT_EQ(Services().Requests("/user/config").size(), 1u);
    EXPECT_EQ(Services().Requests("/user/config")[0].key, "adshow");
}

TEST_F(LaunchScenario, ASecondRetryDialogDoesNotEnterAgain) {
    Launch();
    int logins = 0;
    Events<UserLoginEvent>::Register([&logins](const UserLoginEvent&) { ++logins; });
    // Two failures in one login put up two dialogs, each with its own retry button.
    Services().Fail("adshow", {.times = 1});
    Services().Fail("func_control", {.times = 1});
    LogIn();
    Play("until OkButton2\nrun 0.6");
    m_pLog.TakeProblems();
    const std::vector<Handle<SceneObject>> dialogs = Playtest::FindAll("OkButton2");
    ASSERT_EQ(dialogs.size(), 2u);

    // Pressed directly: the scene changes sooner than a finger comes down and up.
    dialogs[1]->Get<Button>()->onClick.Emit();
    ASSERT_TRUE(Game().StepUntil([&logins] { return logins > 0; }, 5));
    // The other dialog's button is pressed after the entry has happened, and must not cause a
    // second login event.
    dialogs[0]->Get<Button>()->onClick.Emit();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
}

TEST_F(LaunchScenario, TwoTapsOnTheLoginStartOneProgressBarAndOneEntry) {
    Launch();
    int logins = 0;
    Events<UserLoginEvent>::Register([&logins](const UserLoginEvent&) { ++logins; });
    LogIn();
    Play("until LoadingUIPanel/Slider\nrun 1.5");
    // A second bar would start from here, and hold the first one back.
    const LoadingUIPanelManifest& screen = PanelManager::GetPanel<LoadingUIPanel>()->Manifest;
    screen.btnWechatBtn->onClick.Emit();
    Play("run 1.2");
    // The first bar has run about 2.7 s by now and is nearly full, while one begun at the second
    // press would have had just 1.2 s.
    EXPECT_GT(screen.sliderSlider->Value(), 0.9f);
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
    EXPECT_EQ(logins, 1);
}

TEST_F(LaunchScenario, TheServersClockIsTakenOver) {
    Launch();
    // 1000 s ahead of the device, far outside the tolerance of 2 s below, so the device's own
    // clock could not pass for the server's.
    const int64_t ahead = GameTime::SinceEpochSeconds() + 1000;
    Services().Fail("/get/servertime", {.kind = EFault::Reply,
                                        .text = R"({"code":0,"data":{"servertime":)" + std::to_string(ahead) + "}}"});
    LogIn();
    ASSERT_TRUE(Game().StepUntil([] { return Scene::Name() == "timeline"; }, 10));
    EXPECT_NEAR(GameTime::ServerSinceEpochSeconds(), ahead, 2);
}

} // namespace
} // namespace qv
