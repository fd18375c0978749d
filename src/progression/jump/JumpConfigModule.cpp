/*
 * Feeds the rows of the jump table to the jump module at start, and later turns a row's id into
 * the opening of its screen.
 */
#include "progression/jump/JumpConfigModule.h"

#include "cash/withdraw/WithDrawalUIModel.h"
#include "cash/withdraw/WithDrawalUIPanel.h"
#include "core/host/GameApp.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/JumpConfigLoader.h"
#include "progression/jump/JumpToModule.h"

namespace qv {

bool JumpConfigModule::Start() {
    pMoudle = GameApp::GetModule<JumpToModule>();
    configLoader = ConfigManager::Get<JumpConfigLoader>();
    if (!configLoader)
        return false;

    // The parser has to be in place before the loop, because `AddJump` looks it up at once and
    // stores no model without it.
    pMoudle->RegisterParser<WithDrawalUIPanel>(std::make_shared<WithdrawJumpParser>());
    for (const CfgPtr<JumpConfig>& link : configLoader->GetList())
        pMoudle->AddJump(link->jump_open, link->jump_data);
    return true;
}

void JumpConfigModule::JumpToPanel(int id) {
    if (const CfgPtr<JumpConfig> link = configLoader ? configLoader->GetCfg(id) : nullptr)
        pMoudle->JumpToPanel(link->jump_open);
}

} // namespace qv
