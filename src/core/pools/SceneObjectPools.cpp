#include "core/pools/SceneObjectPools.h"

#include <algorithm>
#include <utility>

namespace qv {

SceneObjectPools::SceneObjectPools(Handle<SceneObject> templateObject, Handle<SceneObject> parent, bool isInstTemplate,
                                   int poolSize, int initSize)
    : m_template(templateObject), m_parent(parent || !templateObject ? parent : templateObject->Parent()),
      m_bIsInstTemplate(isInstTemplate), m_nPoolSize(poolSize) {
    for (int i = 0; i < initSize; ++i)
        Destroy(Clone());
}

Handle<SceneObject> SceneObjectPools::Create() {
    Handle<SceneObject> object;
    // A kept object may have gone with its scene.
    while (!object && !m_cacheObjects.empty()) {
        object = m_cacheObjects.back();
        m_cacheObjects.pop_back();
    }
    if (!object)
        object = Clone();
    if (object)
        object->SetActive(true);
    return object;
}

Handle<SceneObject> SceneObjectPools::Create(Handle<SceneObject> parent, Vec3 localPosition) {
    Handle<SceneObject> object = Create();
    if (object) {
        object->SetParent(parent, true);
        object->SetLocalPosition(localPosition);
    }
    return object;
}

Handle<SceneObject> SceneObjectPools::Create(Handle<SceneObject> parent, Vec3 localPosition, Vec3 localAngles) {
    Handle<SceneObject> object = Create(parent, localPosition);
    if (object)
        object->SetLocalAngles(localAngles);
    return object;
}

void SceneObjectPools::Destroy(Handle<SceneObject> object) {
    if (!object || Keeps(object))
        return;
    if (m_nPoolSize != kUnlimited && std::ssize(m_cacheObjects) >= m_nPoolSize) {
        object->Destroy();
        return;
    }
    object->SetParent(m_parent, true);
    object->SetActive(false);
    m_cacheObjects.push_back(object);
}

void SceneObjectPools::Dispose() {
    for (const Handle<SceneObject>& object : std::exchange(m_cacheObjects, {})) {
        if (object)
            object->Destroy();
    }
    if (m_bIsInstTemplate && m_template)
        m_template->Destroy();
    m_template = nullptr;
}

Handle<SceneObject> SceneObjectPools::Clone() const {
    return m_template ? m_template->Clone(m_parent) : nullptr;
}

bool SceneObjectPools::Keeps(const Handle<SceneObject>& object) const {
    return std::ranges::find(m_cacheObjects, object) != m_cacheObjects.end();
}

} // namespace qv
