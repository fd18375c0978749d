#pragma once

#include "core/host/ComponentSingleton.h"
#include "data/tables/LevelCfgLoader.h"

namespace qv {

class LevelMap;
class LevelModule;
class LevelScene;

/// Holds the depth scene, the map being played and, while the scene scrolls down to that, the map being left.
class LevelSceneManager final : public ComponentSingleton<LevelSceneManager> {
public:
    /// Null when there is no such level.
    static CfgPtr<LevelCfg> FindLevel(int id);
    /// The level's depth in design units.
    static int SceneDepthOf(const LevelCfg& level);

    /// Builds the depth scene under "Canvas", at the current level's depth.
    void Initialize(const Action& done);

    /// Fills the energy, places the level's items and scrolls to them. False when there is no such level.
    bool EntryLevel(int nextMapLevelId);
    bool EntryLevel(const CfgPtr<LevelCfg>& level);

    /// Null unless that level is being played or being left.
    std::shared_ptr<LevelMap> GetLevelMap(int id) const;
    bool IsMoving() const;
    /// Empty outside the game.
    Handle<LevelScene> Scene() const;

private:
    void OnLevelMoveDone();

    std::shared_ptr<LevelMap> m_pCurMap;
    std::shared_ptr<LevelMap> m_pPreMap;
    Handle<LevelModule> m_pLevelModule;
    Handle<LevelScene> m_pScene;
};

} // namespace qv
