#pragma once

#include "ui/panels/UIBase.h"

namespace qv {

/// Knows the screens, and the other components that have a manifest, so that the content check can hold each template
/// to what the code will look for in it.
class UIRegistry {
public:
    /// Describes the controls that an object's tree lacks.
    using ManifestCheck = std::vector<std::string> (*)(const SceneObject& root);

    template <class T>
    static void Add() {
        Add(ComponentTypeOf<T>(), std::is_base_of_v<UIBase, T>,
            [](const SceneObject& root) { return decltype(T::Manifest)().Check(root); });
    }

    /// What is wrong with the templates of the screens, each fault opening with its file.
    static std::vector<std::string> CheckScreens();
    /// What a row or another view lacks below its object; empty when nothing, or when it is no view.
    static std::string CheckView(const Component& component);

private:
    static void Add(const ComponentType& type, bool isScreen, ManifestCheck check);
};

/// Lets these screens be opened by the names of their classes.
template <std::derived_from<UIBase>... T>
void RegisterScreens() {
    (UIRegistry::Add<T>(), ...);
}

/// In place of `RegisterComponents`, for rows and other components that have a `Manifest`.
template <class... T>
void RegisterViews() {
    (UIRegistry::Add<T>(), ...);
}

} // namespace qv
