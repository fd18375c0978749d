/*
 * Gives screens a camera and a canvas to open on, and finds what they show by the end of its path.
 * The search walks the active objects of every root, and both reading a text and tapping go
 * through it, so a hidden object raises instead of being used. Entering again first ends the
 * panels and hints of the old scene, then destroys its objects and builds new ones.
 */
#include "support/game/ScreenTest.h"

#include "engine/base/Files.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

/// Advances the queues of the hints, which in the game the host does.
class HintPump final : public Component {
    void OnFrame() override { CommonHintUtil::Update(); }
};

void FindLast(SceneObject& object, const std::string& ending, Handle<SceneObject>& found) {
    // A hidden object hides its whole subtree, so the walk stops here.
    if (!object.ActiveInHierarchy())
        return;
    // The slash in front of both makes the tail match whole names: Button finds Bg/Button but not
    // Bg/CloseButton.
    if (("/" + object.Path()).ends_with(ending))
        found = &object;
    for (const auto& child : object.Children())
        FindLast(*child, ending, found);
}

Handle<SceneObject> Require(Handle<SceneObject> object, std::string_view tail) {
    if (!object)
        throw std::runtime_error(std::string(tail) + " is not visible");
    return object;
}

} // namespace

void ScreenTest::EnterScene() {
    if (m_pCanvas) {
        PanelManager::Clear();
        CommonHintUtil::Recycle();
        m_pCanvas->DestroyImmediate();
        m_pCamera->DestroyImmediate();
    }
    m_pCamera = Resources::Require<Template>("parts/camera")->Instantiate();
    m_pCanvas = Resources::Require<Template>("parts/canvas")->Instantiate();
    m_pCanvas->Add<HintPump>();
    CommonHintRoot::Initalize();
    CommonHintUtil::Initalize();
    PanelManager::Initialize();
}

Handle<SceneObject> ScreenTest::Visible(std::string_view tail) {
    Handle<SceneObject> found;
    for (const auto& root : Scene::Roots())
        FindLast(*root, "/" + std::string(tail), found);
    return found;
}

std::string ScreenTest::TextAt(std::string_view tail) {
    return Require(Visible(tail), tail)->GetInChildren<Text>()->GetText();
}

void ScreenTest::TapAt(std::string_view tail) {
    Tap(Require(Visible(tail), tail));
}

void ScreenTest::Shot(const std::filesystem::path& file) {
    const char* folder = std::getenv("QUORVANE_SHOTS");
    // An absolute file replaces the folder when the two are joined, so it lands where it says even
    // with the variable set.
    if (folder || file.is_absolute())
        WriteFile(folder ? folder / file : file, Renderer().Capture().EncodePng());
}

} // namespace qv
