/*
 * Trial scripts that log the clocks, scroll a background and report contacts. The scroller's
 * OnFrame relies on the copy and the distances that OnFirstFrame sets up.
 */
#include "console/TestScripts.h"

#include "core/log/Logger.h"
#include "core/time/GameTime.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace qv {
namespace {

void MoveUp(SceneObject& object, float units) {
    object.SetLocalPosition(object.LocalPosition() + Vec3{0, units});
}

} // namespace

void GameTimeTest::Test() {
    const int64_t device = GameTime::SinceEpochSeconds();
    const int64_t server = GameTime::ServerSinceEpochSeconds();
    Logger::LogDebugFormat("epoch:{0} date:{1}", device, GameTime::FromSinceEpochSeconds(device));
    Logger::LogDebugFormat("server epoch:{0} server date:{1}", server, GameTime::FromSinceEpochSeconds(server));
    Logger::LogDebugFormat("server date:{0}", GameTime::ServerTime());
}

void ScrollerTest::OnFirstFrame() {
    flength = backgroud1->Size().y;
    // Adds to whatever the field was set to. From 0 and a height of 500, the first change of
    // places comes at 500 and the copy starts at -500.
    fnexts += flength;
    backgroud2 = backgroud1->Clone(backgroud1->Parent());
    backgroud2->SetLocalPosition({0, -fnexts});
}

void ScrollerTest::OnFrame() {
    constexpr float kUnitsPerSecond = 100;
    const float step = Time::DeltaTime() * kUnitsPerSecond;
    fdistance += step;
    MoveUp(*backgroud1, step);
    MoveUp(*backgroud2, step);
    if (fdistance < fnexts)
        return;
    fnexts += flength;
    // With a height of 500, the upper one has come to 500 and the lower to 0. Moving the upper
    // down by 1000 puts it at -500, right below the other, and any overshoot is kept.
    MoveUp(*backgroud1, -2 * flength);
    std::swap(backgroud1, backgroud2);
}

void RigidBodyTester::OnFrame() {
    // One unit per frame, not scaled by time, so the speed follows the frame rate.
    MoveUp(Object(), 1);
}

// Contacts are all of the plane: there is no third dimension to touch in.
void RigidBodyTester::OnContactEnter(Collider& other) {
    const auto isTrigger = [](const Handle<Collider>& collider) { return collider->IsTrigger(); };
    if (other.IsTrigger() || std::ranges::any_of(Object().GetAllInChildren<Collider>(), isTrigger))
        Log::Info("xxxxx");
    else
        Log::Info("碰撞发生(角色脚本)");
}

} // namespace qv
