#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

/// A tree of objects read from "templates/<path>.tpl" and kept outside the scene, where no step ever runs, to be
/// cloned. docs/content.md describes the text.
class Template {
public:
    explicit Template(std::unique_ptr<SceneObject> root) : m_pRoot(std::move(root)) {}

    static Asset<Template> Load(const ContentSource& source, std::string_view path);
    /// From a text in memory; the parts that it names come from the application's content.
    static Asset<Template> Parse(std::string_view text, std::string_view file = "template");

    Handle<SceneObject> Root() const { return m_pRoot.get(); }
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = nullptr) const { return m_pRoot->Clone(parent); }

private:
    std::unique_ptr<SceneObject> m_pRoot;
};

} // namespace qv
