#pragma once

#include "core/host/GameModuleBase.h"

#include <map>
#include <memory>
#include <string>

namespace qv {

class Actor;
class ActorBuriedComponent;
class BufferModule;
class LevelMap;
class RewardItemModule;
class RewardModule;
struct LevelMapRewardInfo;

/// The flow of levels: enters the player's level with the game, moves on to others, and turns a collected item into
/// rewards.
class LevelModule final : public GameModuleBase {
public:
    /// A saved level that does not exist is logged, and the first level is entered.
    void OnEnterGame() override;

    /// The current level. After a move it is the new one at once, while the scene still scrolls.
    int MapLevelId() const;
    /// Both are false, and change nothing, when there is no such level.
    bool ForwardLevel();
    bool MoveTo(int mapLevelId);
    /// -1 when no level follows.
    int CalcNextLevelId(int levelMapId) const;

    /// Posts an item's rewards. Its gold is only shown, and comes back in `gold`: it is paid at the level's end.
    void DoCollectActorBuried(const ActorBuriedComponent& buried, const LevelMap& map, int& gold,
                              std::map<std::string, std::string>& rewards);

    Handle<Actor> MakeNewActor(std::string configId, std::string scriptId);
    void DestoryActor(Handle<Actor> actor);

private:
    void SetMapLevelId(int id);
    void CollectRandomItem(const ActorBuriedComponent& buried, int& gold);
    void CollectPlainItem(const ActorBuriedComponent& buried, const LevelMap& map, int& gold);
    /// A floating text with that name, beside the machine.
    static std::shared_ptr<LevelMapRewardInfo> NewLevelMapRewardInfo(std::string buryname);

    Handle<BufferModule> m_pBufferModule;
    Handle<RewardModule> m_pRewardModule;
    Handle<RewardItemModule> m_pRewardItemModule;
};

} // namespace qv
