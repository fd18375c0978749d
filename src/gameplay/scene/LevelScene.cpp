/*
 * Scrolls the level down to a target depth and keeps track of the items buried in it. `Initialize`
 * sets the depth, `MoveToDepth` sets a target, and `OnFrame` then speeds up, rolls evenly and
 * brakes until `Arrive` runs the caller's action. The depth is a whole number with its fraction
 * kept apart in `m_fOffsetValue`, and the terrain and the layers are placed by the two together.
 * `NewBuriedItem` only builds an item: the queries and `RemoveBuried` know just those that
 * `AddBuried` has entered.
 */
#include "gameplay/scene/LevelScene.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/numbers/MathUtil.h"
#include "data/audio/AudioSettingMgr.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Time.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/actors/MoveableComponent.h"
#include "platform/native/Platform.h"

#include <utility>

namespace qv {
namespace {

const GameConfiguration& Config() {
    return GameConfiguration::Instance();
}

// Any part of a metre is dropped: at 100 units a metre, a depth of 250 is 2.
int WholeMetres(int depth) {
    return depth / Config().MAP_ENGINE_UNIT_PER;
}

/// `origin` is the level's own, in the objects' layer.
void StartWalking(SceneObject& object, std::vector<Vec2> path, Vec2 origin) {
    // `path` is a copy, so the shift leaves the actor's own points as they are.
    for (Vec2& point : path)
        point += origin;
    const Handle<MoveableComponent> walker = object.GetOrAdd<MoveableComponent>();
    walker->SetMovePath(std::move(path));
    walker->StartMove();
}

Handle<BuriedItem> AttachView(SceneObject& object, const ActorBuriedComponent& buried, Vec2 origin) {
    switch (buried.GetBuryType()) {
    case EBuriedItemType::NORMAL:
    case EBuriedItemType::RANDOM:
    case EBuriedItemType::REDPACKET: return object.GetOrAdd<BuriedItem>();
    case EBuriedItemType::MOVEABLE:
        Logger::Guard([&] { StartWalking(object, buried.GetPaths(), origin); });
        return object.GetOrAdd<MoveableItem>();
    case EBuriedItemType::MINE: return object.GetOrAdd<MineItem>();
    }
    // A type that the switch does not handle has no view, and `NewBuriedItem` then destroys the
    // object.
    return nullptr;
}

bool IsOfType(const BuriedItem& item, int buriedType) {
    const auto buried = item.OwnerComponent<ActorBuriedComponent>();
    return buried && static_cast<int>(buried->GetBuryType()) == buriedType;
}

} // namespace

void LevelScene::OnCreate() {
    // References that are set already are kept. The other two are looked up below `layers`, so it
    // has to be settled first.
    if (!layers)
        layers = Object().Find("Layers");
    if (!terrainLayer)
        terrainLayer = layers->Find("Terrains")->GetOrAdd<LevelTerrain>();
    if (!objectsLayer)
        objectsLayer = layers->Find("Objects");
    // The ramp's distance and its two speeds fix the acceleration, which `PhaseStep` uses for
    // speeding up and for braking.
    m_fAccelerateSpeed =
        MathUtil::CalcAccelerateSpeed(Config().MAP_SCROLL_ACCELERATE_UNIT_DIS, Config().MAP_SCROLL_START_UNIT_SPEED,
                                      Config().MAP_SCROLL_UNIT_SPEED, m_fAccelerateTime);
    Events<ReadyUseLockPosPropEvent>::Register({this, &LevelScene::OnReadyLockPosPropEvent});
    Events<CompletedUseLockPosPropEvent>::Register({this, &LevelScene::OnCompletedLockPosPropEvent});
}

void LevelScene::OnDestroy() {
    Events<ReadyUseLockPosPropEvent>::Unregister({this, &LevelScene::OnReadyLockPosPropEvent});
    Events<CompletedUseLockPosPropEvent>::Unregister({this, &LevelScene::OnCompletedLockPosPropEvent});
    if (!Scene::IsShuttingDown())
        StopVibrate();
}

void LevelScene::Initialize(int baseDepth) {
    m_nBaseDepth = m_nCurDepth = m_nTargetDepth = baseDepth;
    m_bIsMoving = false;
    layers->SetAnchoredPosition({});
    terrainLayer->Object().SetActive(true);
    terrainLayer->Initialize(baseDepth, baseDepth);
    Events<LevelDepthChangedEvent>::Fire({WholeMetres(baseDepth)});
}

void LevelScene::MoveToDepth(int depth, Action done) {
    // The request is measured against the target, not the present depth: during a move to 500, a
    // request for 400 runs `done` at once and the move goes on.
    if (depth <= m_nTargetDepth) {
        done();
        return;
    }
    m_nTargetDepth = depth;
    m_onMoveCompleted = std::move(done);
    m_bIsMoving = true;
    // Braking takes the same distance as speeding up, so it begins that far above the target: with
    // a ramp of 200, a move to 1000 brakes from 800.
    m_nNormalRollEndPos = depth - SaturateCast(Config().MAP_SCROLL_ACCELERATE_UNIT_DIS);
    m_eMoveState = ELevelMoveState::ACCELERATE;
    m_fTempPreAccPos = 0;
    m_fPendingTime = 0;
    Events<LevelDepthMoveStartEvent>::Fire();
}

void LevelScene::OnFrame() {
    if (!m_bIsMoving)
        return;
    // The move is only held: its phase and pending time stay, and it goes on from there when the
    // machine works again.
    if (!GameState::Instance().MachineIsWork()) {
        StopVibrate();
        return;
    }
    m_fPendingTime += Time::DeltaTime();
    SwitchPhase();

    const int depthBefore = m_nCurDepth;
    // Once braking has used up its time, the depth is set to the target, so rounding in the
    // earlier steps cannot leave the level short of it.
    if (m_eMoveState == ELevelMoveState::DECELERATE && m_fPendingTime >= m_fAccelerateTime)
        m_nCurDepth = m_nTargetDepth;
    else
        Advance(PhaseStep());
    // Comes before the layers are placed, because `Arrive` clears the fraction and the level must
    // come to rest on the whole depth.
    if (m_nCurDepth >= m_nTargetDepth)
        Arrive();

    // The sum is made in double: a float has 24 significant bits and could hold no fraction from
    // 8388608 on.
    terrainLayer->UpdatePosition(m_nCurDepth + double{m_fOffsetValue});
    const float offset = static_cast<float>(GetOffsetDepth(m_nCurDepth)) + m_fOffsetValue;
    layers->SetAnchoredPosition({layers->AnchoredPosition().x, offset});
    if (m_nCurDepth != depthBefore)
        Events<LevelDepthChangedEvent>::Fire({WholeMetres(m_nCurDepth)});
}

// Moves on by one phase a frame at most. When a move is shorter than the ramp, `mustBrake` holds
// from the start: the first frame switches to `UNIFORM`, and the next, if the target is not
// reached yet, to `DECELERATE`.
void LevelScene::SwitchPhase() {
    const bool mustBrake = m_nCurDepth >= m_nNormalRollEndPos;
    if (m_eMoveState == ELevelMoveState::ACCELERATE && (mustBrake || m_fPendingTime >= m_fAccelerateTime))
        m_eMoveState = ELevelMoveState::UNIFORM;
    else if (m_eMoveState == ELevelMoveState::UNIFORM && mustBrake)
        m_eMoveState = ELevelMoveState::DECELERATE;
    else
        return;
    // The pending time counts from the start of a phase, and this frame is the first of the new
    // one.
    m_fPendingTime = Time::DeltaTime();
    m_fTempPreAccPos = 0;
    // `StartVibrate` ignores calls while a vibration runs, so the old one must end before the new
    // phase can start its own pattern.
    StopVibrate();
}

float LevelScene::PhaseStep() {
    const auto distanceAfter = [this](float seconds) {
        return MathUtil::CalcAccelerateDis(Config().MAP_SCROLL_START_UNIT_SPEED, m_fAccelerateSpeed, seconds);
    };
    if (m_eMoveState == ELevelMoveState::UNIFORM) {
        StartVibrate(Config().MAP_ROLL_VIBRATE);
        // Even speed needs only the time since the last step, so the pending time is used up here.
        // In the ramps it keeps growing, and `StepTo` takes off the distance already covered.
        return Config().MAP_SCROLL_UNIT_SPEED * std::exchange(m_fPendingTime, 0.f);
    }
    if (m_eMoveState == ELevelMoveState::ACCELERATE) {
        StartVibrate(Config().MAP_ROLL_ACCLERATE_VIBRATE);
        return StepTo(distanceAfter(m_fPendingTime));
    }
    // Braking is speeding up, played backwards.
    StartVibrate(Config().MAP_ROLL_DECCLERATE_VIBRATE);
    // With a ramp of 2 seconds, 0.5 seconds into braking leave 1.5. The distance covered is then
    // the whole ramp less what the first 1.5 seconds of speeding up would cover.
    return StepTo(Config().MAP_SCROLL_ACCELERATE_UNIT_DIS - distanceAfter(m_fAccelerateTime - m_fPendingTime));
}

float LevelScene::StepTo(float distance) {
    // Turns the distance since the phase began into this frame's share: 30 after 18 gives 12, and
    // 30 is kept for the next frame. A distance that has not grown gives 0.
    return distance > m_fTempPreAccPos ? distance - std::exchange(m_fTempPreAccPos, distance) : 0;
}

void LevelScene::Advance(float step) {
    const float total = m_fOffsetValue + std::max(step, 0.f);
    // A fraction of 0.4 and a step of 2.7 make 3.1: the depth grows by 3 and 0.1 is kept, so slow
    // steps add up instead of being lost.
    const float whole = std::floor(total);
    // The last step is cut to what is left, so the depth does not pass the target.
    m_nCurDepth += std::min(SaturateCast(whole), m_nTargetDepth - m_nCurDepth);
    m_fOffsetValue = total - whole;
}

void LevelScene::Arrive() {
    m_bIsMoving = false;
    m_fPendingTime = 0;
    m_fOffsetValue = 0;
    StopVibrate();
    Logger::Guard(m_onMoveCompleted);
    Events<LevelDepthMoveEndEvent>::Fire({WholeMetres(GetOffsetDepth(m_nCurDepth))});
}

void LevelScene::StartVibrate(const std::vector<int64_t>& pattern) {
    if (m_bVibrate)
        return;
    Logger::Guard([&] {
        if (!AudioSettingMgr::ShakeEnabled())
            return;
        Logger::LogDebug("start map roll vibrate...");
        // Set only when the platform is really asked to vibrate, so that with shaking turned off
        // `StopVibrate` has nothing to stop.
        m_bVibrate = true;
        Platform::Instance()->StartShock(pattern, -1);
    });
}

void LevelScene::StopVibrate() {
    Logger::LogDebug("stop map roll vibrate...");
    if (std::exchange(m_bVibrate, false))
        Logger::Guard([] { Platform::Instance()->StopShock(); });
}

Asset<Template> LevelScene::ItemTemplate(int buryId) {
    return Resources::Load<Template>(Format("buried/{0}", buryId));
}

Handle<BuriedItem> LevelScene::NewBuriedItem(Handle<Actor> actor, const ActorBuriedComponent& buried, Vec3 offsetPos) {
    const Asset<Template> source = ItemTemplate(buried.GetBuryId());
    if (!source)
        return nullptr;
    // The item and its walking path are both placed from this origin, so they stay aligned.
    const Vec2 origin{offsetPos.x, offsetPos.y + Config().BURIED_OFFSET};
    const Handle<SceneObject> object = source->Instantiate(objectsLayer);
    object->SetLocalPosition({origin + buried.GetBuryPos(), offsetPos.z});
    object->SetLocalAngles(buried.GetBuryRotation());
    if (const Handle<SpriteRenderer> renderer = object->Get<SpriteRenderer>())
        renderer->SetSortingOrder(kItemSortingOrder);

    Handle<BuriedItem> view = AttachView(*object, buried, origin);
    if (!view) {
        object->Destroy();
        return nullptr;
    }
    object->GetOrAdd<KinematicBody>();
    // A collider that came with the template is kept; the polygon is only for objects without one.
    if (!object->Peek<Collider>())
        object->Add<PolygonCollider>();
    // The actor gets its view last, when the object is complete.
    actor->SetView(view);
    return view;
}

void LevelScene::AddBuried(Handle<BuriedItem> item) {
    if (!item || !item->Owner())
        return;
    const uint64_t id = item->Owner()->Id();
    // An actor has one entry at most: adding another item for the same id replaces the first and
    // does not recycle it.
    if (const auto found = std::ranges::find(m_pBurieds, id, &Registered::first); found != m_pBurieds.end())
        found->second = item;
    else
        m_pBurieds.emplace_back(id, item);
}

void LevelScene::RemoveBuried(uint64_t actorId) {
    const auto found = std::ranges::find(m_pBurieds, actorId, &Registered::first);
    if (found == m_pBurieds.end())
        return;
    const Handle<BuriedItem> item = found->second;
    // The entry goes before the item is recycled, so a call that comes back here for the same id
    // finds nothing.
    m_pBurieds.erase(found);
    if (item)
        item->Recycle();
}

void LevelScene::RemoveBuried(Handle<BuriedItem> item) {
    if (item && item->Owner())
        RemoveBuried(item->Owner()->Id());
}

std::vector<Handle<BuriedItem>> LevelScene::QueryBuriedItems(Vec2 pos, float radius, int buriedType) const {
    std::vector<Handle<BuriedItem>> items;
    for (const auto& [id, item] : m_pBurieds) {
        // `pos` has to be in the local space of the objects' layer. The radius itself counts as
        // near, and handles that no longer hold an item are skipped.
        const bool isNear = item && Distance(item->Object().LocalPosition().XY(), pos) <= radius;
        // A type of 0 takes every item in reach.
        if (isNear && (buriedType == 0 || IsOfType(*item, buriedType)))
            items.push_back(item);
    }
    return items;
}

std::vector<Handle<BuriedItem>> LevelScene::QueryBuriedItems(Handle<BuriedItem> baseItem, float radius,
                                                             int buriedType) const {
    auto items = QueryBuriedItems(baseItem->Object().LocalPosition().XY(), radius, buriedType);
    // The base item is at distance 0 from itself and would otherwise be found. It must not be
    // null, as its position is read above.
    std::erase(items, baseItem);
    return items;
}

Handle<BuriedItem> LevelScene::GetBuried(int buryid) const {
    for (const auto& [id, item] : m_pBurieds) {
        const auto buried = item ? item->OwnerComponent<ActorBuriedComponent>() : nullptr;
        // Compares the id that `ItemTemplate` loads by, not the actor's. Where several items share
        // it, the one that comes first in the list is returned.
        if (buried && buried->GetBuryId() == buryid)
            return item;
    }
    return nullptr;
}

} // namespace qv
