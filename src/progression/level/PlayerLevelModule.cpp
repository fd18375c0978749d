/*
 * Works out the level from the accumulated tickets, stores it in the game state, and opens the
 * level-up screen when a ticket change has raised it. Payouts take two ways that meet in
 * `ShowReward`: through the cash server, or straight from the amount that a video paid.
 * `OnEnterGame` has to run first, as it fetches the tables that the other methods read.
 */
#include "progression/level/PlayerLevelModule.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "events/CashEvents.h"
#include "progression/level/MainLevelUpUIPanel.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {

void PlayerLevelModule::Finalise() {
    Events<DataCashAccTicketChangeEvent>::Unregister({this, &PlayerLevelModule::OnDataExpChangedEvent});
    GameModuleBase::Finalise();
}

void PlayerLevelModule::OnEnterGame() {
    GameModuleBase::OnEnterGame();
    playerLevelCfgLoader = ConfigManager::Get<PlayerLevelCfgLoader>();
    itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    // Done before the handler is registered, so that no ticket event is reckoned ahead of it.
    playerLevelCfgLoader->SetAccExp();
    // Ahead of the HUD's handler, which would raise the level silently.
    Events<DataCashAccTicketChangeEvent>::Register({this, &PlayerLevelModule::OnDataExpChangedEvent});
}

float PlayerLevelModule::GetLevelPercent(bool isdatachange) {
    const int64_t accexp = GameCashState::Instance().CashAccTicket();
    Logger::LogDebugFormat("当前累计经验:{0}", accexp);

    int64_t overflowexp = 0;
    // Read before `SetLevel` below overwrites it, as both the comparison and the screen need the
    // old level.
    const int lastlevel = GameState::Instance().Level();
    const int curlevel = playerLevelCfgLoader->GetCurLevelByAccexp(accexp, overflowexp);
    if (isdatachange && curlevel > lastlevel) {
        // The panel opens asynchronously, so the levels are captured by value. A rise from 3 to 5
        // opens one screen, with 3 and 5.
        PanelManager::OpenPanelAsync<MainLevelUpUIPanel>([lastlevel, curlevel](Handle<MainLevelUpUIPanel> panel) {
            if (panel)
                panel->SetLevelUpInfo(lastlevel, curlevel);
        });
    }
    GameState::Instance().SetLevel(curlevel);

    const auto next = playerLevelCfgLoader->GetCfg(curlevel + 1);
    // With 30 left over and 120 in the next row, this gives 0.25. The casts matter: integer
    // division would give 0.
    return next ? static_cast<float>(overflowexp) / static_cast<float>(next->mainlevel_exp) : 1;
}

CfgPtr<PlayerLevelCfg> PlayerLevelModule::GetNextLevelCfg() const {
    return playerLevelCfgLoader->GetCfg(SaturateCast(GameState::Instance().Level() + 1.0));
}

CfgPtr<ItemConfig> PlayerLevelModule::GetItemCfg(int level) const {
    const auto row = playerLevelCfgLoader->GetCfg(level);
    return row ? itemConfigLoader->GetCfg(row->mainlevel_reward) : nullptr;
}

void PlayerLevelModule::AcceptLevelReward() {
    // The callback keeps this row, so the answer pays for the level at the time of asking, even if
    // the player has risen since.
    const auto level = playerLevelCfgLoader->GetCfg(GameState::Instance().Level());
    if (!level)
        return;
    const auto receive = [this, level](bool paid, double money, double) {
        if (!paid)
            return;
        const int rewardnum = GameCashRewardFormula::CashToCashPoint(money);
        Logger::LogDebugFormat("升级单倍奖励:{0}", rewardnum);
        ShowReward(*level, rewardnum, "升级单倍奖励红包");
    };
    // The table counts in cash points and the request in cash, so the amount is converted here and
    // the paid money is converted back in the callback.
    GameCashState::Instance().GetServerReward(ServerRewardType::FIX_VALUE, level->mainlevel_serverid, {this, receive},
                                              GameCashRewardFormula::CashPointToCash(level->mainlevel_rewardnumber));
}

void PlayerLevelModule::AcceptLevelReward(int rewardnum) {
    if (const auto level = playerLevelCfgLoader->GetCfg(GameState::Instance().Level()))
        ShowReward(*level, rewardnum, "升级双倍奖励红包");
}

// The row decides only the kind of item; the amount is the caller's.
void PlayerLevelModule::ShowReward(const PlayerLevelCfg& level, int rewardnum, std::string location) const {
    const auto item = itemConfigLoader->GetCfg(level.mainlevel_reward);
    if (!item)
        return;
    const auto model = std::make_shared<CongraUIModel>(CongraUIModel::Rewards{
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_PLAYER_LEVEL, item->item_type, rewardnum)});
    model->redpacketLocation = std::move(location);
    CongraUIModule::Instance()->OpenCommonRewardPanel({}, model);
}

} // namespace qv
