#include "core/host/ComponentSingleton.h"

#include "core/text/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace qv::detail {

bool SingletonSlot::Create(const ComponentType& type) {
    if (instance || applicationQuiting || Scene::IsShuttingDown())
        return false;
    SceneObject::Create(Format("_{0}", type.name))->Add(type);
    return true;
}

bool SingletonSlot::Register(Component& component) {
    if (instance) {
        component.DestroyImmediate();
        Log::Error(Format("Duplicated singlton({0}) in scene", component.Type().name));
        return false;
    }
    instance = &component;
    component.Object().MakePersistent();
    return true;
}

void SingletonSlot::Unregister(const Component& component) {
    if (instance.Get() != &component)
        return;
    instance = nullptr;
    applicationQuiting = true;
}

} // namespace qv::detail
