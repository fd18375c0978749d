/*
 * Checks the JSON description of a manifest type, keeps the field list obtained for it, and sets
 * the manifest's fields from that list with components found below a parent object. `Read` ties
 * the steps together, with the cache keyed by type.
 */
#include "ui/panels/ManifestReader.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

Handle<Component> FindComponent(const Json& entry, const ComponentInfo::FieldInfo& field, const SceneObject& parent) {
    // An entry that is not an object fails this test too. The keys must be known to exist, as `[]`
    // on a const Json may not be given a missing one.
    if (!entry.contains("path") || !entry.contains("name"))
        return nullptr;
    const Handle<SceneObject> child = parent.Find(entry["path"].get<std::string>());
    if (!child)
        return nullptr;
    for (const auto& component : child->Components()) {
        // The name alone is not enough: the field must also accept the component, or the search
        // goes on.
        if (component->Type().name == entry["name"].get<std::string>() && field.accepts(*component))
            return component.get();
    }
    return nullptr;
}

} // namespace

void ManifestReader::Read(std::type_index type, void* manifest, std::string_view data, const SceneObject& parent) {
    // Only the first description of a type is looked at. If it throws, nothing is cached and the
    // next call tries again.
    if (!m_componentInfos.contains(type))
        m_componentInfos.emplace(type, GetFieldInfo(data));
    SetFieldInfo(manifest, m_componentInfos.at(type), parent);
}

std::vector<ComponentInfo> ManifestReader::GetFieldInfo(std::string_view data) {
    if (!Json::accept(data))
        throw std::invalid_argument("the description of a manifest is not JSON");
    return {};
}

void ManifestReader::SetFieldInfo(void* manifest, const std::vector<ComponentInfo>& infos, const SceneObject& parent) {
    for (const ComponentInfo& info : infos) {
        std::vector<Handle<Component>> components;
        // A single entry is treated as a list of one.
        for (const Json& entry : info.jsondata->is_array() ? *info.jsondata : Json::array({*info.jsondata}))
            components.push_back(FindComponent(entry, info.fieldinfo, parent));
        info.fieldinfo.set(manifest, components);
    }
}

} // namespace qv
