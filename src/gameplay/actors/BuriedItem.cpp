/*
 * Gives buried items their behaviour in the scene: the pop-in, the aim marker and the answer to
 * being caught. `OnCaught` tells the caller whether the hook now holds the item; a walker stops
 * and is held, while a mine hands itself to its level map to explode. The collimator calls do
 * nothing on an item without a marker.
 */
#include "gameplay/actors/BuriedItem.h"

#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "data/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/MoveableComponent.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/CollimatorController.h"

namespace qv {
namespace {

constexpr int kFlashMilliseconds = 2000;
constexpr int kFadeMilliseconds = 500;
constexpr float kUsualBlastRadius = 300;

struct PopInRandom : Random {};

} // namespace

void BuriedItem::OnCreate() {
    if (const Handle<SceneObject> marker = Object().Find("coll"))
        m_pCollimatorController = marker->GetOrAdd<CollimatorController>();

    // Read before the shrink, since it is the size that the tween grows back to.
    const Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({0.1f, 0.1f, 1});
    Tween::Scale(&Object(), scale, Static<PopInRandom>().Range(0.2f, 0.5f));
}

// Looked up by id at each call, so the item does not keep its map alive.
std::shared_ptr<LevelMap> BuriedItem::Map() const {
    const auto placement = OwnerComponent<ActorSceneComponent>();
    const Handle<LevelSceneManager> levels = LevelSceneManager::Existing();
    return placement && levels ? levels->GetLevelMap(placement->LevelMapId()) : nullptr;
}

void BuriedItem::ShowCollimator() {
    if (m_pCollimatorController)
        m_pCollimatorController->Show();
}

void BuriedItem::HideCollimator() {
    if (m_pCollimatorController)
        m_pCollimatorController->Hide();
}

void BuriedItem::FlashCollimator() {
    if (m_pCollimatorController)
        m_pCollimatorController->Flash(kFlashMilliseconds, kFadeMilliseconds);
}

bool MineItem::OnCaught() {
    AudioManager::Instance()->Play("mine");
    if (const std::shared_ptr<LevelMap> map = Map()) {
        // The map gets the owning actor and the radius, and sees to the blast. Without a map the
        // mine can only remove itself.
        map->OnExplodeBuriedItem(Owner(), BlastRadius());
    } else {
        Logger::LogError("mine item explode not in level map");
        Recycle();
    }
    return false;
}

// Extra data of "150" gives 150; if it is empty or fails to parse, the usual 300 stays.
float MineItem::BlastRadius() const {
    float radius = kUsualBlastRadius;
    if (const auto buried = OwnerComponent<ActorBuriedComponent>(); buried && !buried->GetExtraData().empty())
        Logger::Guard([&] { radius = StringUtil::ToFloat(buried->GetExtraData()); });
    return radius;
}

// Without a walker component it is held like a plain item.
bool MoveableItem::OnCaught() {
    if (const Handle<MoveableComponent> walker = Object().Get<MoveableComponent>()) {
        walker->StopMove();
        walker->PlayCaughtAnim();
    }
    return true;
}

} // namespace qv
