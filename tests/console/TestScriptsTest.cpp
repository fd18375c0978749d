/*
 * Places colliders next to a kinematic body and reads the log to see whether its tester script
 * reports a collision or a trigger.
 */
#include "console/TestScripts.h"

#include "support/game/GameTest.h"

namespace qv {
namespace {

using TestScriptsTest = GameTest;

TEST_F(TestScriptsTest, TheRigidBodyTesterTellsATriggerFromACollision) {
    Spawn("node Tester\n  KinematicBody\n  CircleCollider radius=10\n  RigidBodyTester");
    Spawn("node Rock pos=0,15\n  BoxCollider size=20");
    Step(3);
    EXPECT_NE(m_pLog.Everything().find("碰撞发生(角色脚本)"), std::string::npos);
    EXPECT_EQ(m_pLog.Everything().find("xxxxx"), std::string::npos);

    // Overlaps the Tester's circle from below, this time as a trigger.
    Spawn("node Pad pos=0,-15\n  BoxCollider size=20 trigger=true");
    Step(3);
    EXPECT_NE(m_pLog.Everything().find("xxxxx"), std::string::npos);
}

} // namespace
} // namespace qv
