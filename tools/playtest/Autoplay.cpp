/*
 * Plays levels by looking at the game's state and tapping. Play repeats Act until enough levels
 * are done or time runs out. Act either mines, when the HUD is on top, or answers the screen that
 * covers it; when neither has done anything it lets one frame pass. The aim is judged once a
 * frame, and the angle and the swing time kept between frames decide when to throw.
 */
#include "playtest/Autoplay.h"

#include "core/host/GameApp.h"
#include "core/host/Singleton.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/RopeController.h"
#include "progression/guide/GuideUIPanel.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Play starts this anew with each level, so it bounds one level and not the whole call.
constexpr double kMaxSecondsPerLevel = 600;
/// Long enough for the rope to have passed every item once.
constexpr float kSweepSeconds = 5;
/// What a player takes to read a screen, and the screen to finish coming in.
constexpr double kReadSeconds = 0.6;

/// The buttons that lead on from a screen, the most wanted first. No video is watched but the one that repairs.
constexpr std::string_view kWaysOn[] = {
    "TimeOutScreen/Start",
    "cancel",
    "agreeBtn",
    "wechatBtn",
    "DamageView/Bg/ShowAdButton",
    "OkButton1",
    "OkButton2",
    "open_noadv",
    "LevelupView/Bg/ReceiveButton",
    "CancelButton",
    "ConfirmButton",
    "OkButton",
    "CloseButton",
    "close",
    "Close",
};

int CurrentLevel() {
    const Handle<LevelModule> levels = GameApp::GetModule<LevelModule>();
    // Play relies on 0 meaning that no level has been seen yet.
    return levels ? levels->MapLevelId() : 0;
}

bool IsDialogUp() {
    const Handle<SceneObject> root = CommonHintRoot::CommonHintDialogTra();
    return root && std::ranges::any_of(root->Children(), [](const auto& dialog) { return dialog->ActiveSelf(); });
}

bool IsHudOnTop() {
    return PanelManager::MainPanelIsOnTop() && !IsDialogUp();
}

Handle<GuideUIPanel> GuideOnTop() {
    // A dialog covers the guide, so while one is up AnswerScreen tries the ways on instead.
    return IsDialogUp() ? nullptr : PanelManager::TopPanel().As<GuideUIPanel>();
}

/// 0 for what is best left alone, 1 for what is merely in the way, 2 for what is wanted.
int Worth(const BuriedItem& item) {
    const auto buried = item.OwnerComponent<ActorBuriedComponent>();
    const std::shared_ptr<LevelMap> map = item.Map();
    // Mines and items that do damage are worth nothing, even when the level asks for them.
    if (!buried || !map || buried->GetBuryType() == EBuriedItemType::MINE || buried->GetBuryDamange() > 0)
        return 0;
    const bool asked = map->GetCollectTarget(buried->GetBuryId()) > map->GetCollectProgress(buried->GetBuryId());
    // Gold has to be at least five times the weight: an item of weight 20 pays from 100 gold on,
    // and only while the gold target is open.
    const bool pays = buried->GetBuryGold() >= 5 * buried->GetBuryWeight() && !map->IsCompletedGold();
    return asked || pays || buried->GetBuryType() == EBuriedItemType::RANDOM ? 2 : 1;
}

} // namespace

int Autoplay::Play(int levels) {
    int level = 0;
    double deadline = Time::Now() + kMaxSecondsPerLevel;
    for (;;) {
        if (PanelManager::MainPanel() && CurrentLevel() != level) {
            // The first level seen is where play starts and does not count. Play(1) on level 1005
            // keeps its 1 there, drops to 0 when 1010 comes up, and returns 1010.
            levels -= level != 0;
            level = CurrentLevel();
            deadline = Time::Now() + kMaxSecondsPerLevel;
        }
        // Waiting for the move between levels to end and for a clear screen lets the caller tap at
        // once.
        if (levels <= 0 && PanelManager::MainPanel() && !LevelSceneManager::Instance()->IsMoving() &&
            (IsHudOnTop() || GuideOnTop()))
            return level;
        if (Application::IsQuitRequested() || Time::Now() > deadline) {
            const Handle<UIBase> top = PanelManager::TopPanel();
            throw std::runtime_error(fmt::format("stuck on level {}, at {}", level, top ? top->uiName : "no screen"));
        }
        Act();
    }
}

void Autoplay::Act() {
    const Handle<MachineController> machine = Global<MachineController>::Value();
    // Both return true when they have tapped or the HUD has come free; otherwise a frame has to
    // pass here, or Play would loop without time moving on.
    if (!(IsHudOnTop() && machine ? Mine(*machine) : AnswerScreen()))
        m_pPlaytest.Step();
}

bool Autoplay::AnswerScreen() {
    m_pPlaytest.RunFor(kReadSeconds);
    if (const Handle<GuideUIPanel> guide = GuideOnTop())
        return FollowGuide(*guide);
    // The HUD is asked for again because the screen may have gone while it was being read.
    // Otherwise the first path in order that a tap can reach is taken.
    return IsHudOnTop() || std::ranges::any_of(kWaysOn, [this](std::string_view path) { return TryTap(path); });
}

bool Autoplay::FollowGuide(const GuideUIPanel& guide) {
    const GuideUIPanelManifest& parts = guide.Manifest;
    // What the guide says is read once it has come in whole.
    const auto coming = [](const SceneObject& part) {
        // Parts that are not shown do not count as coming, so they hold nothing up.
        return part.ActiveInHierarchy() && (part.LocalScale() != Vec3::All(1) || DrawState::Of(part).alpha < 1);
    };
    if (coming(parts.imgDialogueFixed->Object()) || coming(*parts.traDialogueLeft) || coming(*parts.traDialogueRight) ||
        coming(*parts.traHand))
        return false;
    // The order matters: a hand that is shown wins over the marks that skip a dialogue.
    for (const auto* sign : {&parts.traHand, &parts.traSkipFixed, &parts.traSkipLeft, &parts.traSkipRight}) {
        if ((*sign)->ActiveInHierarchy()) {
            m_pPlaytest.Tap(Camera::MainView().WorldToScreen((*sign)->Position().XY()));
            return true;
        }
    }
    return false;
}

bool Autoplay::Mine(MachineController& machine) {
    // While the hook is out or the machine is held, the swing is not measured at all.
    if (!machine.IsReady() || machine.IsWorking() || machine.IsPauseGrab())
        return false;
    const std::shared_ptr<LevelMap> map = LevelSceneManager::Instance()->GetLevelMap(CurrentLevel());
    // On a completed level the button is tried on each free frame, and nothing more is thrown.
    if (map && map->IsCompleted())
        return TryTap("GoBtn/yes");
    if (!IsWorthThrowing(machine))
        return false;
    m_fSwingSeconds = 0;
    m_pPlaytest.Tap(Camera::MainView().WorldToScreen({0, -200}));
    return true;
}

bool Autoplay::IsWorthThrowing(MachineController& machine) {
    // The throw leaves a frame after the finger comes down.
    const SceneObject& rope = machine.Rope()->Object();
    const float angle = machine.Rope()->GetRotationAngle();
    // The change of angle since the last call stands for one frame's swing, so this has to be
    // called once a frame while the rope swings. Act sees to that by a single step after each
    // refusal.
    const float lead = angle - std::exchange(m_fLastAngle, angle);
    m_fSwingSeconds += Playtest::kFrameSeconds;

    constexpr float kReach = 3000;
    const Vec2 pivot = rope.Position().XY();
    // The hook's offset from the pivot is turned by that one frame, to aim from where the hook
    // will be when the throw leaves.
    const Vec2 toHook = (machine.Hook()->Object().Position().XY() - pivot).Rotated(lead);
    // The machine's own layer is left out, or the cast could stop at the machine. The radius is
    // the hook's, so what the hook would brush against counts as hit.
    const auto hit =
        Physics::CircleCast(pivot + toHook, GameConfiguration::Instance().HOOK_COLLISION_RADIUS, toHook.Normalized(),
                            kReach, ~Physics::MaskOf(Scene::LayerId("machinecollider")));
    const Handle<BuriedItem> item = hit ? hit->collider->Object().Get<BuriedItem>() : nullptr;
    // The bar drops by one every 5 seconds: up to 5 s only a worth of 2 will do, at 7 s the
    // quotient is cut to 1 and a worth of 1 is enough, and from 10 s on any item is. Without an
    // item there is no throw.
    return item && Worth(*item) >= 2 - static_cast<int>(m_fSwingSeconds / kSweepSeconds);
}

bool Autoplay::TryTap(std::string_view path) {
    const auto reachable = [](const Handle<SceneObject>& object) { return Playtest::Obstacle(*object).empty(); };
    // Asked first because Playtest::Tap raises when the object is missing or covered, and here
    // that only means trying the next path.
    if (!std::ranges::any_of(Playtest::FindAll(path), reachable))
        return false;
    m_pPlaytest.Tap(path);
    return true;
}

} // namespace qv
