/*
 * Checks that a new tip restarts the countdown that closes the tips panel.
 */
#include "ui/screens/NormalTipsUIPanel.h"

#include "support/game/ScreenTest.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

using NormalTipsUIPanelTest = ScreenTest;

TEST_F(NormalTipsUIPanelTest, ClosesWhenTheLatestCountDownEnds) {
    const auto tips = PanelManager::OpenPanel<NormalTipsUIPanel>();
    RunFor(1);
    tips->ShowTips("第一条", 1);
    RunFor(0.8f);
    tips->ShowTips("第二条", 1);
    // The first tip would have ended 0.6 seconds ago; the second, shown at 1.8 seconds, lasts
    // until 2.8.
    RunFor(0.8f);
    EXPECT_EQ(TextAt("NormalTipsUIPanel/Text"), "第二条");
    Shot("normal_tips.png");

    RunFor(0.3f);
    EXPECT_FALSE(PanelManager::IsOpen<NormalTipsUIPanel>());
}

} // namespace
} // namespace qv
