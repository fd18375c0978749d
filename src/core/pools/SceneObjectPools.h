#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// A pool of clones of one object. Those that are put back wait, inactive, under the pool's parent; the last one is
/// reused first. The pool only refers to its template: whoever loaded that keeps it loaded.
class SceneObjectPools {
public:
    static constexpr int kUnlimited = -1;

    /// Without a `parent`, the template's own is used. `isInstTemplate`: the template is an object of the scene that
    /// goes with the pool. At most `poolSize` objects are kept, and `initSize` are made at once.
    SceneObjectPools(Handle<SceneObject> templateObject, Handle<SceneObject> parent, bool isInstTemplate, int poolSize,
                     int initSize);

    /// An active object; none when the template is gone.
    Handle<SceneObject> Create();
    Handle<SceneObject> Create(Handle<SceneObject> parent, Vec3 localPosition);
    Handle<SceneObject> Create(Handle<SceneObject> parent, Vec3 localPosition, Vec3 localAngles);
    /// Keeps the object, or destroys it when the pool is full. One that is kept already is left alone.
    void Destroy(Handle<SceneObject> object);
    /// Destroys the kept objects and forgets the template. Objects that are out stay.
    void Dispose();

private:
    template <class T>
    friend class SceneObjectPoolsEx;

    Handle<SceneObject> Clone() const;
    bool Keeps(const Handle<SceneObject>& object) const;

    Handle<SceneObject> m_template;
    Handle<SceneObject> m_parent;
    bool m_bIsInstTemplate;
    int m_nPoolSize;
    std::vector<Handle<SceneObject>> m_cacheObjects;
};

/// The same pool, dealing in each clone's component `T`, which is `IRecyclable`. A clone without one is destroyed.
template <class T>
class SceneObjectPoolsEx {
public:
    SceneObjectPoolsEx(Handle<SceneObject> templateObject, Handle<SceneObject> parent, bool isInstTemplate,
                       int poolSize, int initSize)
        : m_pObjects(templateObject, parent, isInstTemplate, poolSize, 0) {
        for (int i = 0; i < initSize; ++i)
            Destroy(ComponentOf(m_pObjects.Clone()));
    }

    Handle<T> Create() { return ComponentOf(m_pObjects.Create()); }
    Handle<T> Create(Handle<SceneObject> parent, Vec3 localPosition) {
        return ComponentOf(m_pObjects.Create(parent, localPosition));
    }
    Handle<T> Create(Handle<SceneObject> parent, Vec3 localPosition, Vec3 localAngles) {
        return ComponentOf(m_pObjects.Create(parent, localPosition, localAngles));
    }

    /// Recycles the component, whether its object is then kept or destroyed.
    void Destroy(Handle<T> component) {
        if (!component || m_pObjects.Keeps(&component->Object()))
            return;
        const Handle<SceneObject> object = &component->Object();
        static_cast<IRecyclable&>(*component).OnRecycle();
        m_pObjects.Destroy(object);
    }

    void Dispose() { m_pObjects.Dispose(); }

private:
    static Handle<T> ComponentOf(const Handle<SceneObject>& object) {
        Handle<T> component = object ? object->Get<T>() : nullptr;
        if (object && !component)
            object->DestroyImmediate();
        return component;
    }

    SceneObjectPools m_pObjects;
};

} // namespace qv
