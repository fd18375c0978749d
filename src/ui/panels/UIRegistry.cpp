/*
 * Keeps a manifest check for each registered class, screens apart from other views, and runs them
 * against templates or live objects. `Add` must have run for a class before either check can know
 * it.
 */
#include "ui/panels/UIRegistry.h"

#include "engine/scene/Template.h"
#include "engine/scene/TemplateReader.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// By the name of the class.
struct Checks {
    std::map<std::string_view, UIRegistry::ManifestCheck> screens;
    std::map<std::string_view, UIRegistry::ManifestCheck> views;
};

} // namespace

// The maps hold views of the names, so `type.name` must outlive them. A second class of the same
// name replaces the first one's check.
void UIRegistry::Add(const ComponentType& type, bool isScreen, ManifestCheck check) {
    ComponentType::Register(type);
    (isScreen ? Static<Checks>().screens : Static<Checks>().views)[type.name] = check;
}

std::vector<std::string> UIRegistry::CheckScreens() {
    std::vector<std::string> faults;
    for (const auto& [name, check] : Static<Checks>().screens) {
        const std::string path = PanelManager::TemplatePath(name);
        const Asset<Template> screen = Resources::Load<Template>(path);
        // A template that does not load counts as one fault, and the remaining screens are still
        // checked.
        const std::vector<std::string> own =
            screen ? check(*screen->Root()) : std::vector<std::string>{"the screen's template does not load"};
        for (const std::string& fault : own)
            faults.push_back(fmt::format("{}:1: {}", TemplateReader::FileOf(path), fault));
    }
    return faults;
}

std::string UIRegistry::CheckView(const Component& component) {
    const auto& views = Static<Checks>().views;
    const auto found = views.find(component.Type().name);
    // Two faults come out as one line, "first; second".
    return found == views.end() ? "" : fmt::format("{}", fmt::join(found->second(component.Object()), "; "));
}

} // namespace qv
