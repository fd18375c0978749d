/*
 * Goes through the table that the controls filled as they were constructed, and lets each entry's
 * `bind` fill its own control from the given root.
 */
#include "ui/panels/UIManifest.h"

#include <fmt/format.h>

namespace qv {

void UIManifest::Init(const SceneObject& root) {
    for (const Entry& entry : m_pEntries)
        entry.bind(root, entry.path);
}

std::vector<std::string> UIManifest::Check(const SceneObject& root) {
    std::vector<std::string> faults;
    for (const Entry& entry : m_pEntries) {
        // Looked up apart from the binding, to tell a missing child from one that lacks the
        // component.
        if (!root.Find(entry.path))
            faults.push_back(fmt::format("there is no object at '{}'", entry.path));
        else if (!entry.bind(root, entry.path))
            faults.push_back(fmt::format("'{}' has no {}", entry.path, entry.typeName));
    }
    return faults;
}

} // namespace qv
