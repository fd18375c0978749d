#include "cash/RegisterCash.h"

#include "cash/account/CashFormulaLoaders.h"
#include "cash/net/GameCashNetwork.h"
#include "data/state/GameServerData.h"
#include "data/tables/ConfigManager.h"

namespace qv {
namespace {

void PostUserData(GameServerData::PostDone done, int userId, const UserData& data) {
    GameCashNetwork::Instance()->PostUserData(std::move(done), userId, data);
}

void QueryUserData(GameServerData::QueryDone done, int userId, const UserDataKeys& keys) {
    const auto receive = [done](bool ok, const UserDataKeys& /*keys*/, const UserData* data) { done(ok, data); };
    GameCashNetwork::Instance()->QueryUserData(receive, userId, keys);
}

} // namespace

void RegisterCash() {
    ConfigManager::Register<NewCashConfigLoader, UserTestConfigLoader, CashFormulaLoader, CatAdvCfgLoader>();
    GameServerData::Instance().Connect({&PostUserData, &QueryUserData});
}

} // namespace qv
