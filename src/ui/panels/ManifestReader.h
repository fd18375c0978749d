#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <typeindex>

namespace qv {

/// A field of a manifest that is described in JSON, and the component or components that it takes.
struct ComponentInfo {
    struct FieldInfo {
        /// Whether a component is of the field's type, or of its elements'.
        bool (*accepts)(const Component&);
        /// Stores the components, one for a plain field, in the manifest. Those not found are empty.
        Delegate<void(void* manifest, const std::vector<Handle<Component>>&)> set;
    };

    FieldInfo fieldinfo;
    /// `{"path": child, "name": class}`, or an array of such.
    std::shared_ptr<const nlohmann::ordered_json> jsondata;
};

/// Binds a manifest from a JSON description, for `PanelManager::ReadManifest`. The screens use `UIManifest` instead.
class ManifestReader {
public:
    /// Reads `data` only for the first manifest of each type.
    void Read(std::type_index type, void* manifest, std::string_view data, const SceneObject& parent);

    /// Raises for malformed JSON. No description names a field, so the list is empty.
    static std::vector<ComponentInfo> GetFieldInfo(std::string_view data);
    static void SetFieldInfo(void* manifest, const std::vector<ComponentInfo>& infos, const SceneObject& parent);

private:
    std::map<std::type_index, std::vector<ComponentInfo>> m_componentInfos;
};

} // namespace qv
