#pragma once

#include "core/host/GameModuleBase.h"
#include "data/tables/ItemConfigLoader.h"
#include "data/tables/PlayerLevelCfgLoader.h"

namespace qv {

struct DataCashAccTicketChangeEvent;

/// Keeps the player's level in step with the experience, which is the cash account's accumulated tickets, and pays the
/// reward of the level that was reached. A rise of several levels pays for the last alone.
class PlayerLevelModule final : public GameModuleBase {
public:
    void Finalise() override;
    void OnEnterGame() override;

    /// Sets the level from the experience, and gives the progress towards the next one, from 0 to 1. A rise opens the
    /// level-up screen only with `isdatachange`.
    float GetLevelPercent(bool isdatachange);
    /// Null at the highest level.
    CfgPtr<PlayerLevelCfg> GetNextLevelCfg() const;
    /// What reaching that level pays in; null when it has no row.
    CfgPtr<ItemConfig> GetItemCfg(int level) const;

    /// Asks the cash server for the current level's reward. A failure shows nothing.
    void AcceptLevelReward();
    /// Shows the cash points that a video has paid in its place.
    void AcceptLevelReward(int rewardnum);

private:
    void OnDataExpChangedEvent(const DataCashAccTicketChangeEvent&) { GetLevelPercent(true); }
    void ShowReward(const PlayerLevelCfg& level, int rewardnum, std::string location) const;

    PlayerLevelCfgLoader* playerLevelCfgLoader = nullptr;
    ItemConfigLoader* itemConfigLoader = nullptr;
};

} // namespace qv
