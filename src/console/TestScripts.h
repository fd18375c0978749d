#pragma once

#include "core/host/Singleton.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace qv {

// Small things for a developer to try the engine with. The game uses none of them.

/// Writes the device's and the server's clock to the debug log.
class GameTimeTest {
public:
    static void Test();
};

/// Scrolls a background and a copy of it upwards without end.
class ScrollerTest final : public Component {
public:
    static void Fields(auto&& field) {
        field("backgroud1", &ScrollerTest::backgroud1);
        field("fnexts", &ScrollerTest::fnexts);
    }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The upper one, and the lower.
    Handle<SceneObject> backgroud1;
    Handle<SceneObject> backgroud2;
    float flength = 0;
    float fdistance = 0;
    /// The distance at which they next change places.
    float fnexts = 0;
};

/// Creeps upwards, and logs what it runs into: a trigger, on either side, or anything else.
class RigidBodyTester final : public Component, public IContactListener {
public:
    void OnContactEnter(Collider&) override;

private:
    void OnFrame() override;
};

/// A place to list the methods of objects by name.
class AttributeScriptTest : public Singleton<AttributeScriptTest> {
public:
    bool Init() { return true; }
    void Run() {}

    std::map<const Tracked*, std::vector<std::string>> methodDic;
};

} // namespace qv
