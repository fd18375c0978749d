#include "core/pools/SceneObjectPools.h"

#include <algorithm>
#include <utility>

namespace qv {

SceneObjectPools::SceneObjectPools(Handle<SceneObject> templateObject, Handle<SceneObject> parent, bool isInstTemplate,
                                   int poolSize, int initSize)
    : m_pTemplate(templateObject), m_pParent(parent || !templateObject ? parent : templateObject->Parent()),
      m_bIsInstTemplate(isInstTemplate), m_nPoolSize(poolSize) {
    for (int i = 0; i < initSize; ++i)
        Destroy(Clone());
}

Handle<SceneObject> SceneObjectPools::Create() {
    Handle<SceneObject> object;
    // A kept object may have gone with its scene.
    while (!object && !m_pCacheObjects.empty()) {
        object = m_pCacheObjects.back();
        m_pCacheObjects.pop_back();
    }
    if (!object)
        object = Clone();
    if (object)
        object->SetActive(true);
    return object;
}

Handle<SceneObject> SceneObjectPools::Create(Handle<SceneObject> parent, Vec3 localPosition) {
    const Handle<SceneObject> object = Create();
    if (object) {
        object->SetParent(parent, true);
        object->SetLocalPosition(localPosition);
    }
    return object;
}

Handle<SceneObject> SceneObjectPools::Create(Handle<SceneObject> parent, Vec3 localPosition, Vec3 localAngles) {
    const Handle<SceneObject> object = Create(parent, localPosition);
    if (object)
        object->SetLocalAngles(localAngles);
    return object;
}

void SceneObjectPools::Destroy(Handle<SceneObject> object) {
    if (!object || Keeps(object))
        return;
    if (m_nPoolSize != kUnlimited && std::ssize(m_pCacheObjects) >= m_nPoolSize) {
        object->Destroy();
        return;
    }
    object->SetParent(m_pParent, true);
    object->SetActive(false);
    m_pCacheObjects.push_back(object);
}

void SceneObjectPools::Dispose() {
    for (const Handle<SceneObject>& object : std::exchange(m_pCacheObjects, {})) {
        if (object)
            object->Destroy();
    }
    if (m_bIsInstTemplate && m_pTemplate)
        m_pTemplate->Destroy();
    m_pTemplate = nullptr;
}

Handle<SceneObject> SceneObjectPools::Clone() const {
    return m_pTemplate ? m_pTemplate->Clone(m_pParent) : nullptr;
}

bool SceneObjectPools::Keeps(const Handle<SceneObject>& object) const {
    return std::ranges::find(m_pCacheObjects, object) != m_pCacheObjects.end();
}

} // namespace qv
