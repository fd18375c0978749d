/*
 * Plugs the cash subsystem into the shared registries for tables, screens and views, and connects
 * the player's server data to the cash network. Two small adapters carry the calls, so
 * GameServerData reaches the network through function addresses alone.
 */
#include "cash/RegisterCash.h"

#include "cash/account/CashFormulaLoaders.h"
#include "cash/net/GameCashNetwork.h"
#include "cash/withdraw/WithDrawalRecordUIPanel.h"
#include "cash/withdraw/WithDrawalUIPanel.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "data/state/GameServerData.h"
#include "data/tables/ConfigManager.h"
#include "ui/panels/UIRegistry.h"

namespace qv {
namespace {

void PostUserData(GameServerData::PostDone done, int userId, const UserData& data) {
    GameCashNetwork::Instance()->PostUserData(std::move(done), userId, data);
}

void QueryUserData(GameServerData::QueryDone done, int userId, const UserDataKeys& keys) {
    // Copies `done` into the callback, because the answer may come after this function has
    // returned. The keys in the answer are dropped, as the caller's callback takes only the result
    // and the data.
    const auto receive = [done](bool ok, const UserDataKeys& /*keys*/, const UserData* data) { done(ok, data); };
    GameCashNetwork::Instance()->QueryUserData(receive, userId, keys);
}

} // namespace

void RegisterCash() {
    ConfigManager::Register<NewCashConfigLoader, UserTestConfigLoader, CashFormulaLoader, CatAdvCfgLoader,
                            WithdrawCfgLoader>();
    RegisterScreens<WithDrawalUIPanel, WithDrawalRecordUIPanel>();
    RegisterViews<WithdrawalGoldItemSubPanel, WithdrawalRedItemSubPanel, WithdrawalRecordItemSubPanel>();
    // Posting and querying are connected together, in that order.
    GameServerData::Instance().Connect({&PostUserData, &QueryUserData});
}

} // namespace qv
