/*
 * Forwards loading, layout and shutdown queries to the one `SceneGraph`, and adds lookup by name
 * or tag and the numbering of layers. Lookups walk the live tree on every call and keep no cache.
 * The layer names are held apart from the graph, so loading another scene does not touch them.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Statics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateReader.h"

#include <fmt/format.h>

namespace qv {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

// Depth first, a parent before its children. An inactive object hides its whole subtree from the
// search.
template <class Test>
Handle<SceneObject> FindActive(const SceneGraph::Objects& objects, const Test& matches) {
    for (const auto& object : objects) {
        if (!object->ActiveInHierarchy())
            continue;
        if (Handle<SceneObject> found = matches(*object) ? object.get() : FindActive(object->Children(), matches))
            return found;
    }
    return nullptr;
}

} // namespace

bool Scene::Load(std::string_view name, ESceneLoadMode mode) {
    return SceneGraph::Get().Load(name, mode, Resources::Content());
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string_view name, ESceneLoadMode mode,
                                            std::shared_ptr<const ContentSource> source) {
    return SceneGraph::Get().LoadAsync(name, mode, std::move(source));
}

void Scene::Check(std::string_view name) {
    TemplateReader(Resources::Content()).ReadScene(name);
}

const std::string& Scene::Name() {
    return SceneGraph::Get().SceneName();
}

bool Scene::IsShuttingDown() {
    return SceneGraph::Get().IsShuttingDown();
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::Roots() {
    return SceneGraph::Get().Roots();
}

Handle<SceneObject> Scene::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view name = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "." : nameOrPath.substr(slash + 1);
    // The whole path takes part in the match: for "Canvas/tips", an active "Canvas" without "tips"
    // is passed over and a later one can win. What `rest` leads to may itself be inactive.
    const Handle<SceneObject> top =
        FindActive(Roots(), [&](const SceneObject& object) { return object.Name() == name && object.Find(rest); });
    return top ? top->Find(rest) : nullptr;
}

Handle<SceneObject> Scene::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; });
}

int Scene::LayerId(std::string_view name) {
    constexpr int kMaxLayers = 32;
    std::vector<std::string>& names = Static<LayerNames>().names;
    // A name's position is its id, so names are never removed or reordered. An unknown name yields
    // the size: with 3 names that is 3, which the append below makes its id. With all 32 taken it
    // yields 32 and is refused.
    const auto id = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (id == kMaxLayers)
        throw std::runtime_error("too many layers");
    if (id == std::ssize(names))
        names.emplace_back(name);
    return id;
}

void Scene::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    const Handle<SceneObject> object = Find(objectName);
    if (!object || !SceneGraph::SendMessage(*object, method, argument))
        Log::Error(fmt::format("nothing named '{}' takes the message '{}'", objectName, method));
}

void Scene::UpdateLayout() {
    SceneGraph::Get().UpdateLayout();
}

void Scene::OnScreenResized() {
    SceneGraph::Get().OnScreenResized();
}

} // namespace qv
