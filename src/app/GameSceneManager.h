#pragma once

#include "core/host/ComponentSingleton.h"
#include "engine/scene/Scene.h"

namespace qv {

/// Switches between the scenes. Around every switch it releases the old scene's screens, effects and hints, and binds
/// the hint roots and the screens' manager to the new one.
class GameSceneManager final : public ComponentSingleton<GameSceneManager> {
public:
    void LoadScene(std::string_view sceneName, ESceneLoadMode mode = ESceneLoadMode::Single);
    /// The old scene's screens stay up until the new scene is there. `done` follows both hooks.
    void LoadSceneAsync(Action done, std::string_view sceneName, ESceneLoadMode mode = ESceneLoadMode::Single);

    void OnEntryScene(std::string_view seceneName);
    void OnExitScene(std::string_view sceneName);

    /// The scene last entered.
    const std::string& SceneName() const { return m_strSceneName; }

private:
    void OnLoadScene(SceneLoad& operation);
    /// Every scene's assets are built in, so there is nothing to fetch before a load.
    void PreLoadAssetBundles() {}

    std::string m_strSceneName;
    std::string m_strLoadingSceneName;
    Action m_pLoadComplete;
};

} // namespace qv
