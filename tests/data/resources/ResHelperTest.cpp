/*
 * Covers loading through ResHelper and the reference counts that AssetLoadManager keeps for
 * bundles. Each test writes its own content or bundles, starts loads and steps frames, while
 * callbacks append the loaded name or "none" to m_strAnswers, so one string shows both the order
 * and the number of answers. A waiting load holds a reference to its bundle and gives it up once
 * it is answered. The last tests turn to texts, where a file in the data folder beats the shipped
 * one, and to icons.
 */
#include "data/resources/ResHelper.h"

#include "core/files/Utility.h"
#include "data/resources/AssetLoadManager.h"
#include "data/resources/IconManager.h"
#include "engine/base/Files.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "support/game/GameTest.h"

namespace qv {
namespace {

class ResHelperTest : public HostTest {
protected:
    // One bundle holds both a template and a scene, so it serves object loads and level loads
    // alike.
    static void Ship(const std::string& name) {
        WriteFile(Utility::GetAssetBundleDiskPath(name),
                  Bundle::Pack({{"templates/cart.tpl", "node Cart"}, {"scenes/cave.scene", "node Cave"}}));
    }

    /// 0 when it is not loaded.
    static int References(const std::string& name) {
        std::string error;
        const auto loaded = AssetLoadManager::GetLoadedAssetBundle(name, error);
        return loaded ? loaded->referencedCount : 0;
    }

    ResHelper::ObjectLoaded Note() {
        return [this](Handle<SceneObject> root) { m_strAnswers += (root ? root->Name() : "none") + " "; };
    }

    void LoadCart(const std::string& bundle) {
        ResHelper::Instance()->LoadAssetAsync<SceneObject>(bundle, "cart", Note());
    }

    std::string m_strAnswers;
};

TEST_F(ResHelperTest, LoadsAnswerOnceInOrderAndACallbackMayLoadOrFail) {
    WriteContent("templates/cart.tpl", "node Cart");
    ResHelper::Instance()->LoadResourceAsync("cart", [this](Handle<SceneObject>) {
        // A load started inside a callback waits for a later frame, so its "Cart" is missing after
        // the first Step() and arrives in the steps below.
        ResHelper::Instance()->LoadResourceAsync("cart", Note());
        // The exception ends up in the log, and the two requests behind this one are still
        // answered.
        throw std::runtime_error("derailed");
    });
    ResHelper::Instance()->LoadResourceAsync("gone", Note());
    ResHelper::Instance()->LoadResourceAsync("cart", Note());
    Step();
    EXPECT_EQ(m_strAnswers, "none Cart ");
    EXPECT_TRUE(m_pLog.TakeProblem("derailed"));
    Step(5);
    EXPECT_EQ(m_strAnswers, "none Cart Cart ");
}

TEST_F(ResHelperTest, BundlesLoadAfterTheirDependenciesAndGoWithTheirLastReference) {
    Ship("carts");
    Ship("wheels");
    AssetLoadManager::SetManifest({{"carts", {"wheels"}}});
    LoadCart("carts");
    LoadCart("carts");
    // Stops in the middle of the load, where the dependency is there and the bundle that needs it
    // is not.
    ASSERT_TRUE(StepUntil([] { return References("wheels") > 0; }));
    EXPECT_EQ(References("carts"), 0);
    // Two requests wait for one bundle, so it carries two references. Both are given back after
    // the answers, which unloads carts and then wheels.
    ASSERT_TRUE(StepUntil([] { return References("carts") == 2; }));
    Step(5);
    EXPECT_EQ(m_strAnswers, "Cart Cart ");
    EXPECT_EQ(References("carts") + References("wheels"), 0);

    // Bundles loaded this way are kept: the two unload calls change nothing and the counts still
    // add up to 2.
    AssetLoadManager::PreSaveLoadAssetBundle("carts");
    AssetLoadManager::UnLoadAssetBundle("carts");
    AssetLoadManager::UnLoadAssetBundle("wheels");
    EXPECT_EQ(References("carts") + References("wheels"), 2);
}

TEST_F(ResHelperTest, AnImmediateLoadTakesOverThePendingOnesReferences) {
    Ship("carts");
    LoadCart("carts");
    Step();
    EXPECT_TRUE(AssetLoadManager::LoadAsset<SceneObject>("carts", "cart"));
    // One reference belongs to the pending request and one to the immediate load. The pending one
    // is released with its answer, while the immediate one stays until somebody unloads it.
    EXPECT_EQ(References("carts"), 2);
    Step(5);
    EXPECT_EQ(m_strAnswers, "Cart ");
    EXPECT_EQ(References("carts"), 1);
}

TEST_F(ResHelperTest, AFailedBundleAnswersNoneAndItsOperationIsDropped) {
    // The returned shared pointer dies with this statement, so from here on the manager alone
    // keeps the operation alive.
    const std::weak_ptr operation = AssetLoadManager::LoadAssetAsync("gone", "cart", AssetType::Of<SceneObject>());
    LoadCart("gone");
    Step(5);
    EXPECT_EQ(m_strAnswers, "none ");
    EXPECT_TRUE(operation.expired());
    EXPECT_TRUE(m_pLog.TakeProblem("gone is not a valid asset bundle."));

    Ship("gone");
    // The file exists by now, but the earlier failure is remembered and the bundle is not tried
    // again.
    EXPECT_FALSE(AssetLoadManager::LoadAssetBundle("gone"));
    EXPECT_TRUE(m_pLog.TakeProblem("[AssetLoadManager]:load gone error"));
}

TEST_F(ResHelperTest, UnloadingEverythingLeavesNoDeadBundleAndNoLoadWaiting) {
    Ship("carts");
    AssetLoadManager::LoadAssetBundle("carts");
    LoadCart("carts");
    // Takes away the bundle under a load that is still waiting. That load has to answer "none" and
    // not stay pending.
    ResHelper::UnloadUnusedAssets();
    Step(5);
    EXPECT_EQ(m_strAnswers, "none ");
    EXPECT_TRUE(m_pLog.TakeProblem("carts was unloaded"));

    // The unloaded bundle must not linger in the table, or this load would be given a dead one.
    // The answers add up, hence "none Cave ".
    ResHelper::Instance()->LoadLevelAsync("carts", "cave", false,
                                          [this](AssetLoadOperation&) { Note()(Scene::Find("Cave")); });
    Step(6);
    EXPECT_EQ(m_strAnswers, "none Cave ");
    EXPECT_EQ(References("carts"), 0);
}

TEST_F(ResHelperTest, APersistentFileWinsOverTheBuiltInTextAndNoNameLeavesItsFolder) {
    const auto readLater = [this](const std::string& name) {
        std::string answer;
        ResHelper::Instance()->LoadResStringAsync(
            name, [&](bool ok, const std::string& content) { answer += ok ? content : "failed"; });
        // The callback writes to a local string through a reference, so it has to run within these
        // steps, before the lambda returns.
        Step(3);
        return answer;
    };
    // The shipped text is stored without an extension, yet is asked for as "rules.txt".
    WriteContent("text/rules", "shipped");
    EXPECT_EQ(ResHelper::LoadResData("rules.txt"), "shipped");
    EXPECT_EQ(readLater("rules.txt"), "shipped");
    EXPECT_EQ(readLater("other.txt"), "failed");

    WriteFile(Application::DataFolder() / "rules.txt", "downloaded");
    EXPECT_EQ(ResHelper::LoadResString("rules.txt"), "downloaded");
    EXPECT_EQ(readLater("rules.txt"), "downloaded");

    // The file exists, but the path climbs out of its folder and is refused for that.
    EXPECT_FALSE(ResHelper::LoadStreamingData("../text/rules"));
    EXPECT_TRUE(m_pLog.TakeProblem("failed!!!"));
}

using IconManagerTest = GameTest;

TEST_F(IconManagerTest, AnIconShowsByAnyOfItsNamesAndAMissingOneChangesNothing) {
    const Handle<Image> image = Spawn("node Icon active=false\n    Image")->Get<Image>();
    // A missing icon leaves the object inactive, whereas a found one also activates it.
    IconManager::Instance()->LoadIcon(image, "icons/none");
    EXPECT_FALSE(image->Object().ActiveSelf());
    // The name asked for and the name of the sprite differ, so the lookup goes through an alias.
    IconManager::Instance()->LoadIcon(image, "UI/progress_1");
    EXPECT_TRUE(image->Object().ActiveSelf());
    ASSERT_TRUE(image->OverrideSprite());
    EXPECT_EQ(image->OverrideSprite()->Name(), "ui/bar_fill_red");
}

} // namespace
} // namespace qv
