#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace qv {

/// Builds trees of objects, outside the scene, from the text of a template or a scene. Every fault raises a
/// `ContentError`. Components get their values only once the whole tree stands, so a path may lead anywhere in it.
class TemplateReader {
public:
    /// Sees each component once all have their values, with the last line that names it.
    using Inspector = Delegate<void(const Outline&, const Component&)>;

    /// `source` holds the parts that the text names.
    explicit TemplateReader(const ContentSource& source, Inspector inspector = {})
        : m_pSource(source), m_pInspector(std::move(inspector)) {}

    static std::string FileOf(std::string_view templatePath);

    std::unique_ptr<SceneObject> ReadTemplate(const Outline& file);
    std::vector<std::unique_ptr<SceneObject>> ReadScene(std::string_view name);

private:
    std::unique_ptr<SceneObject> ReadNode(const Outline& line, int depth);
    void Apply(Outline line, SceneObject& object, int depth);
    void ApplyPart(Outline& line, SceneObject& object, int depth);
    void AddComponent(Outline line, SceneObject& object);
    void FillComponents();

    const ContentSource& m_pSource;
    Inspector m_pInspector;
    std::map<std::string, Outline> m_pParts;
    std::vector<std::pair<Outline, Component*>> m_pComponentLines;
};

} // namespace qv
