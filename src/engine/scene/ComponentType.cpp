/*
 * Finds component classes by name and resolves the paths that templates use for handles.
 */
#include "engine/scene/ComponentType.h"

#include "engine/base/Statics.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace qv {
namespace {

struct Registry {
    std::unordered_map<std::string_view, const ComponentType*> types;
};

} // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& types = Static<Registry>().types;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type) {
    // The map keeps a view of the name and a pointer to the type, not copies, so both must outlive
    // it.
    Static<Registry>().types[type.name] = &type;
}

Tracked* detail::ResolvePath(const ValueText& path, std::string_view typeName, bool (*fits)(Tracked*)) {
    if (path.text.empty())
        return nullptr;
    if (SceneObject* object = path.object ? path.object->Find(path.text).Get() : nullptr) {
        // The object itself is tried before its components, whose order decides when several fit.
        if (fits(object))
            return object;
        for (const auto& component : object->Components()) {
            if (fits(component.get()))
                return component.get();
        }
    }
    // Reached when there is no object to start from, when the path leads nowhere, and when nothing
    // there fits.
    throw std::runtime_error(fmt::format("there is no {} at '{}'", typeName, path.text));
}

} // namespace qv
