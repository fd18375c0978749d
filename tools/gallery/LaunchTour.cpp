/*
 * Pictures everything from the first start to the intro: update notices, consent, login, hints and
 * loading. The game is launched twice, because the forced update and the optional one need
 * different answers from the server. Answers and failures are set up before the step that meets
 * them, and each step goes on from the screen the last one left.
 */
#include "gallery/Tours.h"

#include "services/LocalServices.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/NormalTipsUIPanel.h"
#include "ui/screens/WaitingUIPanel.h"

namespace qv {
namespace {

void ShootHints(Tour& tour) {
    WaitingUIPanel::StartWait(15);
    tour.Shoot("waiting");
    // Ended here so that the waiting screen does not cover the pictures that follow.
    WaitingUIPanel::StopWait();

    CommonHintUtil::ShowTips("微信登录成功");
    CommonHintUtil::ShowFloatingText("+120", "icons/coin", "金币", {0, 300}, "d55000");
    CommonHintUtil::ShowFlyAnimation("", "icons/coin", {0, -400}, {-400, 850}, 8);
    tour.Shoot("hints", "", 0.6);

    PanelManager::OpenPanel<NormalTipsUIPanel>()->ShowTips("今日次数已用完，明天再来", 3);
    tour.Shoot("tips_panel", "", 1.5);

    PanelManager::OpenPanel("WechatUIPanel");
    tour.Shoot("wechat", "", 2);
    // Closed again because the tour goes on to tap the login button.
    tour.Play("tap WechatUIPanel/wechatView/BG/Close");
}

} // namespace

void TourLaunch(Tour& tour) {
    tour.Launch();
    tour.Services().PatchConfig("versionupgrade", R"({"data":{"force_version":true}})");
    tour.Shoot("update_forced", "until UpdateUIPanel");

    tour.Launch();
    tour.Services().PatchConfig("versionupgrade", R"({"data":{"latest_version":true}})");
    // Fails a single time, so that the tap on Start after the time-out gets an answer and leads to
    // the update notice.
    tour.Services().Fail("versionupgrade", {.times = 1});
    tour.Shoot("time_out", "until TimeOutScreen");
    tour.Shoot("update", "tap Start");
    tour.Shoot("consent", "tap cancel");
    tour.Shoot("login", "tap agreeBtn");
    ShootHints(tour);

    // A login whose token the server will not give, and its retry.
    tour.Services().Fail("/sns/oauth2/access_token", {.times = 1});
    tour.Shoot("login_time_out", "tap wechatBtn\nuntil LoadingUIPanel/TimeOutScreen");
    tour.Services().Fail("adshow", {.times = 1});
    tour.Shoot("loading", "tap LoadingUIPanel/TimeOutScreen/Start", 1.7);
    tour.Shoot("dialog", "until OkButton2");
    tour.Shoot("intro_arrival", "tap OkButton2\nuntil Timeline", 1.8);
    tour.Shoot("intro_drilling", "", 2.6);
}

} // namespace qv
