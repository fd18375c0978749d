/*
 * Looks up the four scene objects that hints are put under, and keeps them for the getters of
 * CommonHintRoot.
 */
#include "ui/hints/CommonHintRoot.h"

#include "core/log/Logger.h"
#include "engine/scene/Scene.h"

namespace qv {
namespace {

Handle<SceneObject> FindRoot(const std::string& name) {
    const std::string path = "Canvas/commonhint/" + name;
    Handle<SceneObject> root = Scene::Find(path);
    // A missing root is logged and stays null, and CreatHintTemplate then gives no object for it.
    if (!root)
        Logger::LogError("The scene has no " + path);
    return root;
}

} // namespace

void CommonHintRoot::Initalize() {
    CommonHintRoot& self = Instance();
    self.m_commonhintTips = FindRoot("tips");
    self.m_commonhintAnimations = FindRoot("animations");
    self.m_commonhintDialogs = FindRoot("dialogs");
    self.m_commonhintFloatingtexts = FindRoot("floatingtext");
}

} // namespace qv
