#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

namespace qv {

enum class ESceneLoadMode {
    Single,  ///< Replaces every object that is not persistent.
    Additive ///< Joins them.
};

/// A scene on its way. In a later frame its objects are created, then `completed` is emitted, and only then do their
/// first-frame steps run. A scene that cannot be read is logged, changes nothing, and completes too.
class SceneLoad final : public AsyncOperation {
public:
    bool IsDone() const override { return m_bDone; }

    Signal<SceneLoad&> completed;

private:
    friend class SceneGraph;

    bool m_bDone = false;
};

/// The objects in play, and the loading of "scenes/<name>.scene".
class Scene {
public:
    /// Complete when it returns. False, with a logged error and nothing changed, when the scene cannot be read.
    static bool Load(std::string_view name, ESceneLoadMode mode = ESceneLoadMode::Single);
    /// `source` is a bundle that holds the scene; without one it comes from the application's content.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, ESceneLoadMode mode = ESceneLoadMode::Single,
                                                std::shared_ptr<const ContentSource> source = nullptr);
    /// Reads the scene without playing it. Raises when it is missing or malformed.
    static void Check(std::string_view name);
    /// The scene last loaded in single mode.
    static const std::string& Name();
    /// True while the engine destroys the last objects; nothing new should be made then.
    static bool IsShuttingDown();

    static const std::vector<std::unique_ptr<SceneObject>>& Roots();
    /// The first active object with that name. With a path, such as "Canvas/tips", the rest is looked up below it.
    static Handle<SceneObject> Find(std::string_view nameOrPath);
    static Handle<SceneObject> FindWithTag(std::string_view tag);
    /// The first `T` on an active object.
    template <class T>
    static Handle<T> FindComponent() {
        for (const auto& root : Roots()) {
            if (Handle<T> found = root->ActiveSelf() ? root->GetInChildren<T>() : nullptr)
                return found;
        }
        return nullptr;
    }

    /// The id, 0 to 31, of a layer; a new name takes the next. "Default" is 0.
    static int LayerId(std::string_view name);

    /// Hands a message to `OnMessage` of the named object's components; logs an error when none takes it.
    static void SendMessage(std::string_view objectName, std::string_view method, std::string_view argument);

    /// Runs the pending layout now rather than at the frame's end.
    static void UpdateLayout();
    static void OnScreenResized();
};

} // namespace qv
