#include "core/events/Events.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "events/CashEvents.h"
#include "scenarios/Scenario.h"

namespace qv {
namespace {

class LaunchScenario : public Scenario {
protected:
    /// Each scene in turn, up to the main one.
    std::string ScenesOnTheWay() {
        std::string scenes;
        const auto arrived = [&scenes] {
            if (!scenes.ends_with(Scene::Name() + ' '))
                scenes += Scene::Name() + ' ';
            return Scene::Name() == "main";
        };
        EXPECT_TRUE(Game().StepUntil(arrived, 30));
        return scenes;
    }

    void LaunchWithUpdate(std::string changes) {
        options.prepareServices = [changes](LocalServices& services) {
            services.PatchConfig("versionupgrade", changes);
        };
        Launch();
        Play("until UpdateUIPanel\nrun 0.6");
    }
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
    Play("until MainUIPanel\nrun 11");

    Launch();
    Play("until wechatBtn");
    EXPECT_FALSE(Shows("PolicyUIPanel"));
    Play("tap wechatBtn");
    EXPECT_EQ(ScenesOnTheWay(), "launcher main ");
}

TEST_F(LaunchScenario, RefusedConsentQuitsAndIsAskedAgain) {
    Launch();
    Play("until PolicyUIPanel\nrun 0.6");
    Game().Execute("tap exitBtn");
    EXPECT_TRUE(Application::IsQuitRequested());

    Launch();
    Play("until PolicyUIPanel");
}

TEST_F(LaunchScenario, WithoutAServerTheTimeOutViewRetries) {
    options.prepareServices = [](LocalServices& services) { services.Stop(); };
    Launch();
    Play("until UpdateUIPanel/TimeOutScreen\nrun 0.6\ntap Start\nuntil UpdateUIPanel/TimeOutScreen");
    Services().Start();
    Play("tap Start\ngone UpdateUIPanel\nrun 0.6\ntap agreeBtn\ngone PolicyUIPanel");

    Services().Stop();
    Play("tap wechatBtn\nuntil LoadingUIPanel/TimeOutScreen");
    Services().Start();
    m_pLog.TakeProblems();
    Play("tap Start");
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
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
    LaunchWithUpdate(R"({"data":{"latest_version":true,"force_version":true,"title":"必须更新"}})");
    Play("expect UpdateUIPanel/Image 必须更新\ntap force\nrun 2");
    EXPECT_FALSE(Shows("cancel"));
    EXPECT_EQ(Play("screens"), R"({"ok":true,"screens":["UpdateUIPanel"]})");
}

TEST_F(LaunchScenario, AnOptionalUpdateCanBeDeclined) {
    LaunchWithUpdate(R"({"data":{"latest_version":true}})");
    Play("tap cancel\ngone UpdateUIPanel");
    LogIn();
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
}

TEST_F(LaunchScenario, OnlyTheFailedConfigurationIsAskedForAgain) {
    Launch();
    Services().Fail("adshow", {.times = 1});
    Services().Fail("withdraw_grads");
    LogIn();
    Play("until OkButton2\nrun 0.6");
    EXPECT_TRUE(m_pLog.TakeProblem("adshow 配置加载失败  data: "));
    EXPECT_EQ(Services().Requests("SysControl").size(), 1u);

    Services().ClearRequests();
    Play("tap OkButton2");
    ASSERT_TRUE(Game().StepUntil([] { return Scene::Name() == "timeline"; }, 5));
    ASSERT_EQ(Services().Requests("/user/config").size(), 1u);
    EXPECT_EQ(Services().Requests("/user/config")[0].key, "adshow");
}

TEST_F(LaunchScenario, TwoTapsOnTheLoginStartOneProgressBarAndOneEntry) {
    Launch();
    int logins = 0;
    Events<UserLoginEvent>::Register([&logins](const UserLoginEvent&) { ++logins; });
    LogIn();
    Game().Execute("tap wechatBtn");
    EXPECT_EQ(ScenesOnTheWay(), "launcher timeline main ");
    EXPECT_EQ(logins, 1);
}

TEST_F(LaunchScenario, TheServersClockIsTakenOver) {
    Launch();
    const int64_t ahead = GameTime::SinceEpochSeconds() + 1000;
    Services().Fail("/get/servertime", {.kind = EFault::Reply,
                                        .text = R"({"code":0,"data":{"servertime":)" + std::to_string(ahead) + "}}"});
    LogIn();
    ASSERT_TRUE(Game().StepUntil([] { return Scene::Name() == "timeline"; }, 10));
    EXPECT_NEAR(GameTime::ServerSinceEpochSeconds(), ahead, 2);
}

} // namespace
} // namespace qv
