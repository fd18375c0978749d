/*
 * Packs a small bundle in memory, writes it to a temporary folder and opens it again, at once or
 * through requests that finish in a later frame. Assets are asked for by name and type, and stay
 * usable after the bundle that gave them is unloaded. Bytes that don't form exactly one whole
 * bundle must be refused with a null result instead of an exception.
 */
#include "engine/resources/Bundle.h"

#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class BundleTest : public EngineTest {
protected:
    std::filesystem::path Write(std::string_view bytes) const {
        std::filesystem::path file = m_pFolder.Path() / "extras";
        WriteFile(file, bytes);
        return file;
    }

    // The note is longer than one byte can count and isn't valid UTF-8, so it shows that contents
    // pass through unchanged. The bad template parses up to a value that nodes don't have.
    const std::string m_strBundle = Bundle::Pack({{"text/note", std::string(300, '\xfe')},
                                                  {"templates/keg.tpl", "node Keg"},
                                                  {"templates/bad.tpl", "node Bad colour=3"},
                                                  {"scenes/cave.scene", "node Cave"}});
};

TEST_F(BundleTest, LoadsAssetsByTypeAndKeepsThemAfterUnloading) {
    const Asset<Bundle> bundle = Bundle::Open(Write(m_strBundle));
    ASSERT_TRUE(bundle);
    const Asset<TextAsset> note = bundle->Load<TextAsset>("note");
    // Only a handle to the root is kept here, not the template itself, so the check after
    // unloading shows that something else still keeps the template alive.
    const Handle<SceneObject> keg = bundle->Load<Template>("keg")->Root();
    EXPECT_EQ(bundle->Load<TextAsset>("note"), note);
    // The name exists but with another type, which gives null just as a missing name does.
    EXPECT_FALSE(bundle->Load<Template>("note"));
    EXPECT_FALSE(bundle->Load<Template>("bad"));
    EXPECT_TRUE(m_pLog.TakeProblem("bad.tpl:1"));

    Bundle::UnloadAll();
    // The bundle object is still there through its asset pointer, but it hands out nothing more.
    EXPECT_FALSE(bundle->Load<TextAsset>("note"));
    EXPECT_EQ(note->bytes, std::string(300, '\xfe'));
    ASSERT_TRUE(keg);
    EXPECT_EQ(keg->Clone(nullptr)->Name(), "Keg");
}

TEST_F(BundleTest, ACutPaddedOrLyingFileIsNoBundle) {
    EXPECT_FALSE(Bundle::Open(m_pFolder.Path() / "missing"));
    EXPECT_FALSE(Bundle::Open(Write(m_strBundle + "x")));
    const std::string small = Bundle::Pack({{"a", "bc"}});
    // Stops one short of the full size, so each proper beginning of the file is tried, the empty
    // one included.
    for (size_t length = 0; length < small.size(); ++length)
        EXPECT_FALSE(Bundle::Open(Write(small.substr(0, length)))) << length;
    // Puts the greatest four-byte value over parts of the file while its length stays right, so a
    // size taken from the file must be checked before it is used.
    for (const size_t field : {0, 4, 8, 13})
        EXPECT_FALSE(Bundle::Open(Write(std::string(small).replace(field, 4, 4, '\xff')))) << field;
}

TEST_F(BundleTest, RequestsAreDoneInALaterFrameEvenWhenTheyFindNothing) {
    WriteContent("text/own", "built in");
    const auto own = AssetRequest::Start<TextAsset>("own");
    const auto missing = AssetRequest::Start<TextAsset>("missing");
    const auto opening = Bundle::OpenAsync(Write(m_strBundle));
    // Nothing is done in the frame of the request, not even the search that will find nothing, so
    // callers can attach to a request before it completes.
    EXPECT_FALSE(own->IsDone() || missing->IsDone() || opening->IsDone());
    Step();
    EXPECT_EQ(own->Get<TextAsset>()->bytes, "built in");
    // Asking a finished request for the wrong type gives null and leaves the request usable.
    EXPECT_FALSE(own->Get<Template>());
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Get<TextAsset>());

    const Asset<Bundle> bundle = opening->Get<Bundle>();
    ASSERT_TRUE(bundle);
    const auto keg = bundle->LoadAsync<Template>("keg");
    // With a bundle given, the scene is found there; no such scene is in the content folder.
    const auto cave = Scene::LoadAsync("cave", ESceneLoadMode::Single, bundle);
    // Both loads may take any number of frames, so this steps until they are done instead of
    // counting.
    ASSERT_TRUE(StepUntil([&] { return keg->IsDone() && cave->IsDone(); }));
    EXPECT_TRUE(keg->Get<Template>());
    EXPECT_TRUE(Scene::Find("Cave"));
}

} // namespace
} // namespace qv
