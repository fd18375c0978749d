/*
 * Builds the depth scene and swaps level maps as the scene scrolls from one depth to the next.
 * EntryLevel makes the current map the previous one, fills a new current map and starts the
 * scroll; OnLevelMoveDone then retires the previous map and tells the current one that it is on
 * screen. Initialize has to run before a level can be entered.
 */
#include "gameplay/level/LevelSceneManager.h"

#include "core/host/GameApp.h"
#include "data/resources/ResHelper.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/scene/LevelScene.h"

#include <utility>

namespace qv {

int LevelSceneManager::SceneDepthOf(const LevelCfg& level) {
    // Multiplied as double, so a large depth cannot overflow an int before the cast. With 100
    // units per step, a depth of 25 gives 2500.
    return SaturateCast(static_cast<double>(level.level_depth) * GameConfiguration::Instance().MAP_ENGINE_UNIT_PER);
}

CfgPtr<LevelCfg> LevelSceneManager::FindLevel(int id) {
    const auto* levels = ConfigManager::Get<LevelCfgLoader>();
    return levels ? levels->GetLevel(id) : nullptr;
}

void LevelSceneManager::Initialize(const Action& done) {
    const Handle<SceneObject> source = ResHelper::LoadAsset<SceneObject>("level/LevelScene");
    m_pScene = source->Clone(Scene::Find("Canvas"))->GetOrAdd<LevelScene>();
    ResHelper::UnloadResourceUnusedAssets();
    m_pLevelModule = GameApp::GetModule<LevelModule>();
    const CfgPtr<LevelCfg> level = FindLevel(m_pLevelModule->MapLevelId());
    m_pScene->Initialize(level ? SceneDepthOf(*level) : 0);
    // Called last, as the callback may enter a level at once and needs m_pScene set.
    done();
}

bool LevelSceneManager::EntryLevel(int nextMapLevelId) {
    return EntryLevel(FindLevel(nextMapLevelId));
}

bool LevelSceneManager::EntryLevel(const CfgPtr<LevelCfg>& level) {
    if (!level || !m_pScene)
        return false;
    // There is a map being left only while an earlier scroll is unfinished.
    const std::shared_ptr<LevelMap> old = std::exchange(m_pPreMap, m_pCurMap);
    if (old)
        old->Finalise();

    // A level with no energy of its own leaves the machine's HP and its maximum alone.
    if (level->level_energy >= 1) {
        const auto energy = static_cast<float>(level->level_energy);
        GameState::Instance().SetMachineMaxHP(energy);
        GameState::Instance().AddMachineHP(energy);
    }

    // Entering B from A makes A the previous map and B a new object. If C is entered before that
    // scroll ends, A is finalised and its object is reused for C, while B becomes the previous
    // map.
    m_pCurMap = old ? old : std::make_shared<LevelMap>();
    m_pCurMap->Initialize(level);
    m_pScene->MoveToDepth(SceneDepthOf(*level), {this, &LevelSceneManager::OnLevelMoveDone});
    return true;
}

void LevelSceneManager::OnLevelMoveDone() {
    // The local copy keeps the map alive through both calls, even if m_pPreMap changes meanwhile.
    // On the first entry there is no map to leave.
    if (const std::shared_ptr<LevelMap> left = m_pPreMap) {
        left->OnExitScreen();
        left->Finalise();
        m_pPreMap = nullptr;
    }
    if (const std::shared_ptr<LevelMap> entered = m_pCurMap)
        entered->OnEnterScreen();
}

std::shared_ptr<LevelMap> LevelSceneManager::GetLevelMap(int id) const {
    // The current map is tried first, so it wins if both have the same id.
    for (const std::shared_ptr<LevelMap>& map : {m_pCurMap, m_pPreMap}) {
        if (map && map->GetMapId() == id)
            return map;
    }
    return nullptr;
}

bool LevelSceneManager::IsMoving() const {
    return m_pScene && m_pScene->IsMoving();
}

Handle<LevelScene> LevelSceneManager::Scene() const {
    return m_pScene;
}

} // namespace qv
