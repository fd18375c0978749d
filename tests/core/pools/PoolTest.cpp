/*
 * Exercises two kinds of pool: Pool, which keeps plain objects per type, and the scene object
 * pools, which clone a source object and park returned clones inactive under a parent. The tests
 * follow objects out and back in and check three rules: a pool holds no more than its size, a
 * double return counts once, and a dead or unusable object is not handed out.
 */
#include "core/pools/Pool.h"

#include "core/pools/SceneObjectPools.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// Counts its recycling, which tells a returned object from a fresh one.
struct Row : Component, IRecyclable {
    void OnRecycle() override { ++recycled; }
    int recycled = 0;
};

using PoolTest = EngineTest;

TEST_F(PoolTest, KeepsUpToItsSizeAndEachObjectOnce) {
    Pool<Row>::Initialize(2);
    const auto a = Pool<Row>::Fetch(), b = Pool<Row>::Fetch(), surplus = Pool<Row>::Fetch();
    // The second return of a is ignored. The surplus one finds the pool full but is still recycled
    // before it is let go.
    for (const auto& row : {a, a, b, surplus})
        Pool<Row>::Put(row);

    EXPECT_EQ(a->recycled, 1);
    EXPECT_EQ(surplus->recycled, 1);
    // The last one kept comes out first. The third fetch shows a count of 0, so it is new and not
    // the surplus one.
    EXPECT_EQ(Pool<Row>::Fetch(), b);
    EXPECT_EQ(Pool<Row>::Fetch(), a);
    EXPECT_EQ(Pool<Row>::Fetch()->recycled, 0);
}

TEST_F(PoolTest, SceneObjectsWaitInactiveAndGoWithThePool) {
    const Handle<SceneObject> list = SceneObject::Create("list"), elsewhere = SceneObject::Create("elsewhere");
    const Handle<SceneObject> source = SceneObject::Create("row", list);
    source->Add<Row>();
    // With no parent given, clones go under the source's own parent, hence two children of the
    // list: the source and one clone made in advance. The last two numbers are the size and the
    // count made in advance.
    SceneObjectPoolsEx<Row> pool(source, nullptr, true, 1, 1);
    ASSERT_EQ(list->ChildCount(), 2);
    const Handle<SceneObject> premade = list->Child(1);
    EXPECT_FALSE(premade->ActiveSelf());

    const Handle<Row> kept = pool.Create(elsewhere, {3, 4}), surplus = pool.Create(), out = pool.Create();
    EXPECT_EQ(&kept->Object(), premade.Get());
    EXPECT_TRUE(premade->ActiveSelf() && premade->Parent() == elsewhere);
    EXPECT_EQ(premade->LocalPosition(), Vec3(3, 4));

    for (const Handle<Row>& row : {kept, kept, surplus})
        pool.Destroy(row);
    EXPECT_EQ(surplus->recycled, 1);
    // Destruction takes effect with the step; until then the surplus row can still be read.
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_TRUE(!premade->ActiveSelf() && premade->Parent() == list);

    pool.Dispose();
    Step();
    // Disposal takes the parked clone and the source, but leaves the row that is still in use.
    EXPECT_TRUE(out && !kept && !source);
    EXPECT_FALSE(pool.Create());
}

TEST_F(PoolTest, ACloneWithoutTheComponentLeavesNothingBehind) {
    const Handle<SceneObject> list = SceneObject::Create("list");
    SceneObjectPoolsEx<Row> pool(SceneObject::Create("bare"), list, false, SceneObjectPools::kUnlimited, 2);
    EXPECT_FALSE(pool.Create());
    // No step has run, so the failed clones must be gone at once.
    EXPECT_EQ(list->ChildCount(), 0);
}

TEST_F(PoolTest, AKeptObjectThatWasDestroyedIsNotHandedOut) {
    const Handle<SceneObject> list = SceneObject::Create("list");
    SceneObjectPools pool(SceneObject::Create("row"), list, false, SceneObjectPools::kUnlimited, 1);
    // The source was created outside the list, so child 0 is the clone made in advance.
    list->Child(0)->DestroyImmediate();
    EXPECT_TRUE(pool.Create());
}

} // namespace
} // namespace qv
