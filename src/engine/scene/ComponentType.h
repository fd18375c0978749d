#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

#include <memory>
#include <unordered_map>

namespace qv {

/// The objects and components of a tree, each with its copy in a clone.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// What the scene must know of a component class to make it from a template and to clone it.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    void (*read)(const Outline& line, Component& component);
    void (*copy)(const Component& from, Component& to, const CloneMap& clones);

    /// The registered class of that name, or null.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type);
};

namespace detail {

/// The object at the path, or the first of its components that `fits`. Raises when there is none.
Tracked* ResolvePath(const ValueText& path, std::string_view typeName, bool (*fits)(Tracked*));

template <class T>
void Redirect(T&, const CloneMap&) {}

/// A handle into the cloned tree must point into the clone.
template <class T>
void Redirect(Handle<T>& handle, const CloneMap& clones) {
    if (const auto found = clones.find(handle.Get()); found != clones.end())
        handle = static_cast<T*>(found->second);
}

template <class T>
void Redirect(std::vector<Handle<T>>& handles, const CloneMap& clones) {
    for (Handle<T>& handle : handles)
        Redirect(handle, clones);
}

} // namespace detail

/// In a template a handle is written as a path from the component's own object: "Bg/Title", "../Icon" or ".".
template <class T>
void ReadValue(const ValueText& source, Handle<T>& handle) {
    const auto fits = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    handle = static_cast<T*>(detail::ResolvePath(source, TypeName<T>(), fits));
}

template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType kType{
        TypeName<T>(),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](const Outline& line, Component& component) {
            ReadFields(line, static_cast<T&>(component), &component.Object());
        },
        [](const Component& from, Component& to, const CloneMap& clones) {
            T::Fields([&](std::string_view, auto member) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                detail::Redirect(static_cast<T&>(to).*member, clones);
            });
        },
    };
    return kType;
}

/// Lets templates name these classes.
template <class... T>
void RegisterComponents() {
    (ComponentType::Register(ComponentTypeOf<T>()), ...);
}

} // namespace qv
