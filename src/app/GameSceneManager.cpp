/*
 * Wraps each scene load in an exit step for the old scene and an entry step for the new one.
 * LoadScene runs exit, load and entry within one call. LoadSceneAsync parks the name and the
 * callback in members, and OnLoadScene runs both steps once the load has completed.
 */
#include "app/GameSceneManager.h"

#include "data/effects/EffectManager.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void GameSceneManager::LoadScene(std::string_view sceneName, ESceneLoadMode mode) {
    OnExitScene(m_strSceneName);
    Scene::Load(sceneName, mode);
    OnEntryScene(sceneName);
}

void GameSceneManager::LoadSceneAsync(Action done, std::string_view sceneName, ESceneLoadMode mode) {
    // Both members hold a single request, so let one load complete before starting another; a
    // second call replaces the name and the callback.
    m_strLoadingSceneName = sceneName;
    m_pLoadComplete = std::move(done);
    Scene::LoadAsync(sceneName, mode)->completed.Add({this, &GameSceneManager::OnLoadScene});
}

void GameSceneManager::OnLoadScene(SceneLoad& operation) {
    OnExitScene(m_strSceneName);
    OnEntryScene(m_strLoadingSceneName);
    m_pLoadComplete();
    operation.completed.Remove({this, &GameSceneManager::OnLoadScene});
}

void GameSceneManager::OnEntryScene(std::string_view seceneName) {
    m_strSceneName = seceneName;
    CommonHintRoot::Initalize();
    CommonHintUtil::Initalize();
    PanelManager::Initialize();
}

void GameSceneManager::OnExitScene(std::string_view) {
    PanelManager::Clear();
    EffectManager::Instance()->Clear();
    CommonHintUtil::Recycle();
    Resources::UnloadUnused();
}

} // namespace qv
