/*
 * Checks that the links of the jump table open the screens they name, and that the chest's preview
 * in the task list leads to the lottery.
 */
#include "core/host/GameApp.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/JumpConfigLoader.h"
#include "progression/jump/JumpConfigModule.h"
#include "scenarios/Scenario.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

using JumpScenario = Scenario;

TEST_F(JumpScenario, EveryLinkOpensItsScreen) {
    EnterLevel(1005);
    for (const CfgPtr<JumpConfig>& link : ConfigManager::Get<JumpConfigLoader>()->GetList()) {
        GameApp::GetModule<JumpConfigModule>()->JumpToPanel(link->jump_id);
        Play("run 1");
        EXPECT_EQ(PanelManager::TopPanel()->uiName, link->jump_open);
        // Closed before the next link, so that a screen left over cannot pass for the one
        // expected.
        PanelManager::ClosePanel(link->jump_open);
        Play("run 5");
    }
}

TEST_F(JumpScenario, TheChestsPreviewLeadsToTheLottery) {
    EnterLevel(1005);
    Play("tap TaskBtn\nrun 1\ntap CheckButton\nrun 1\ntap BtnGroup/GoButton\nrun 1");
    EXPECT_EQ(PanelManager::TopPanel()->uiName, "DrwaUIPanel");
    // The jump must also close both screens it came through.
    EXPECT_FALSE(Shows("TaskUIPanel"));
    EXPECT_FALSE(Shows("RewardShowUIPanel"));
}

} // namespace
} // namespace qv
