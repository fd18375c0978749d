#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// The controls of a screen or a row. A manifest is its own table, one line for each control and its child path:
///
///     struct HookUIPanelManifest : UIManifest {
///         Control<Text> txtDepth{this, "HookView/Bg/Depth"};
///         Control<SceneObject> traAreas{this, "HookView/Bg/Areas"};
///     };
///
/// Its owner keeps it in the public field `Manifest`, where the content check finds it and holds the template to it.
class UIManifest {
public:
    /// A handle that `Init` fills. The path "." is the root itself.
    template <class T>
    struct Control : Handle<T> {
        Control(UIManifest* manifest, std::string path) {
            const auto bind = [this](const SceneObject& root, std::string_view childPath) {
                return static_cast<bool>(static_cast<Handle<T>&>(*this) = Bind<T>(root, childPath));
            };
            manifest->m_pEntries.push_back({std::move(path), TypeName<T>(), bind});
        }
    };

    UIManifest() = default;
    UIManifest(const UIManifest&) = delete;
    UIManifest& operator=(const UIManifest&) = delete;

    /// A control whose child or component is missing stays empty, and nothing is logged.
    void Init(const SceneObject& root);
    /// Binds likewise, and describes each control that stays empty.
    std::vector<std::string> Check(const SceneObject& root);

private:
    struct Entry {
        std::string path;
        std::string_view typeName;
        Delegate<bool(const SceneObject&, std::string_view)> bind;
    };

    std::vector<Entry> m_pEntries;
};

} // namespace qv
