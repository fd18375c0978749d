/*
 * Checks how long single instances live and how ids are made. A component singleton is created on
 * first use, outlasts scene changes and, once destroyed, stays away until the next Boot. Boot ends
 * the current run and begins a new one, so the tests use it to see what is cleaned up.
 */
#include "core/host/Singleton.h"

#include "core/host/CustomId.h"
#include "core/host/GameHelper.h"
#include "engine/scene/Scene.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

struct Service : ComponentSingleton<Service> {};

using SingletonTest = HostTest;

TEST_F(SingletonTest, AComponentIsMadeOnceSurvivesScenesAndNeverComesBack) {
    const Handle<Service> service = Service::Instance();
    EXPECT_EQ(service->Object().Name(), "_Service");
    WriteContent("scenes/empty.scene", "");
    ASSERT_TRUE(Scene::Load("empty"));
    EXPECT_TRUE(service && Service::Instance() == service);

    service->DestroyImmediate();
    EXPECT_FALSE(Service::Instance());
    Boot();
    EXPECT_TRUE(Service::Instance());
}

TEST_F(SingletonTest, NoComponentIsMadeWhileTheEngineShutsDown) {
    struct LateCaller : Component {
        // Runs while Boot takes down the old run. The optional tells a false answer from a call
        // that did not happen.
        void OnDestroy() override { *answer = static_cast<bool>(Service::Instance()); }
        std::optional<bool>* answer = nullptr;
    };
    std::optional<bool> answer;
    SceneObject::Create("late")->Add<LateCaller>()->answer = &answer;
    Boot();
    EXPECT_EQ(answer, false);
}

TEST_F(SingletonTest, PlainInstancesAndGlobalsEndWithTheRun) {
    struct Plain : Singleton<Plain> {};
    // A handle notices when the instance is gone, where a reference would dangle after Boot.
    const Handle<Plain> first = &Plain::Instance();
    Global<int>::SetValue(std::make_shared<int>(4));
    Global<Service>::SetValue(Service::Instance());
    // A global that holds a component reads as empty once the component is destroyed, while the
    // plain int lasts until the run ends.
    Service::Instance()->DestroyImmediate();
    EXPECT_FALSE(Global<Service>::Value());
    EXPECT_EQ(*Global<int>::Value(), 4);

    Boot();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Global<int>::Value());
}

TEST_F(SingletonTest, RequestIdsCountInOneByte) {
    // The parts are joined by S and written in hex: 255 as 0000FF, the count of calls as 000001
    // and 123 as 00007B. The test relies on this being the first call of the program.
    EXPECT_EQ(GameHelper::GetUniqueId("RV", 255, 123), "RVS0000FFS000001S00007B");
    // Makes calls 2 to 255, so the next is number 256, which wraps to 0 in one byte. Numbers
    // longer than six digits are written in full, as in 6B49D200.
    for (int call = 2; call < 256; ++call)
        GameHelper::GetUniqueId("", 0, 0);
    EXPECT_EQ(GameHelper::GetUniqueId("I", 1'800'000'000, -1), "IS6B49D200S000000SFFFFFFFF");
}

struct Numbered {
    static constexpr CustomIdAttribute<Numbered> kCustomId{7};
};
// Plain C++ lookup would find kCustomId here too, but the id must count for the class that
// declares it, so Heir gets 0.
struct Heir : Numbered {};

TEST_F(SingletonTest, ACustomIdIsNotInherited) {
    EXPECT_EQ(BaseCustomId<Numbered>::CustomID(), 7);
    EXPECT_EQ(BaseCustomId<Heir>::CustomID(), 0);
}

} // namespace
} // namespace qv
