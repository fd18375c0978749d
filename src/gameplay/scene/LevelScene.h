#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "gameplay/scene/LevelTerrain.h"

#include <vector>

namespace qv {

class Actor;
class ActorBuriedComponent;
class BuriedItem;
class Template;
struct CompletedUseLockPosPropEvent;
struct ReadyUseLockPosPropEvent;

enum class ELevelMoveState { ACCELERATE, UNIFORM, DECELERATE };

/// The play field: a tall strip that slides up as the machine drills down, and the views of the items buried in it.
/// Depths are design units below the surface; the strip's origin is at the base depth, where the game was entered.
class LevelScene final : public Component {
public:
    /// Where the items are drawn: over the ground, under the machine.
    static constexpr int kItemSortingOrder = 300;

    static void Fields(auto&& field) {
        field("layers", &LevelScene::layers);
        field("terrainLayer", &LevelScene::terrainLayer);
        field("objectsLayer", &LevelScene::objectsLayer);
    }

    /// "buried/<id>"; null when the kind has none.
    static Asset<Template> ItemTemplate(int buryId);

    void Initialize(int baseDepth);
    /// Scrolls there while the machine works, in place of any scroll under way. It never goes up: for a depth that is
    /// not below its target it calls `done` at once.
    void MoveToDepth(int depth, Action done);
    bool IsMoving() const { return m_bIsMoving; }
    int GetDepth() const { return m_nCurDepth; }
    int GetOffsetDepth(int depth) const { return depth - m_nBaseDepth; }

    /// Builds the actor's view at its `bury_pos` from `offsetPos`. Empty without a template, or for an unknown type.
    Handle<BuriedItem> NewBuriedItem(Handle<Actor> actor, const ActorBuriedComponent& buried, Vec3 offsetPos);
    void AddBuried(Handle<BuriedItem> item);
    /// Both also recycle the view.
    void RemoveBuried(uint64_t actorId);
    void RemoveBuried(Handle<BuriedItem> item);

    /// The items at most `radius` from a point of the objects' layer; of that `bury_type`, or of all for 0.
    std::vector<Handle<BuriedItem>> QueryBuriedItems(Vec2 pos, float radius, int buriedType) const;
    /// The same around an item, which is left out.
    std::vector<Handle<BuriedItem>> QueryBuriedItems(Handle<BuriedItem> baseItem, float radius, int buriedType) const;
    /// The item of that kind that was placed first.
    Handle<BuriedItem> GetBuried(int buryid) const;

private:
    /// A view and its actor's id.
    using Registered = std::pair<uint64_t, Handle<BuriedItem>>;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// The scene goes on as it is while the lock-position prop aims.
    void OnReadyLockPosPropEvent(const ReadyUseLockPosPropEvent&) {}
    void OnCompletedLockPosPropEvent(const CompletedUseLockPosPropEvent&) {}

    void SwitchPhase();
    /// How far this frame goes.
    float PhaseStep();
    /// What is left of the way to `distance` from the start of the phase.
    float StepTo(float distance);
    void Advance(float step);
    void Arrive();
    void StartVibrate(const std::vector<int64_t>& pattern);
    void StopVibrate();

    Handle<SceneObject> layers;
    Handle<LevelTerrain> terrainLayer;
    Handle<SceneObject> objectsLayer;
    int m_nBaseDepth = 0;
    int m_nCurDepth = 0;
    int m_nTargetDepth = 0;
    float m_fPendingTime = 0; ///< The phase's clock.
    float m_fOffsetValue = 0; ///< The part of a unit scrolled beyond `m_nCurDepth`.
    Action m_onMoveCompleted;
    std::vector<Registered> m_pBurieds; ///< In the order of adding.
    float m_fAccelerateSpeed = 0;
    float m_fAccelerateTime = 0;
    int m_nNormalRollEndPos = 0; ///< Where it starts to brake.
    ELevelMoveState m_eMoveState = ELevelMoveState::ACCELERATE;
    float m_fTempPreAccPos = 0; ///< The distance covered since it began to speed up or to brake.
    bool m_bVibrate = false;
    bool m_bIsMoving = false;
};

} // namespace qv
