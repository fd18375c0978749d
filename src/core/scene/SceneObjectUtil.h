/*
 * Finds objects and components by path below a scene object, and gets a component or adds it, by
 * forwarding to the engine.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

/// Lookup below a scene object.
class SceneObjectUtil {
public:
    template <class T = SceneObject>
    static Handle<T> Find(const SceneObject& go, std::string_view path) {
        return Bind<T>(go, path);
    }

    template <class T>
    static Handle<T> GetOrAddComponent(SceneObject& go) {
        return go.GetOrAdd<T>();
    }
};

} // namespace qv
