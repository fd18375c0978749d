#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string_view>

namespace qv {

class SceneObject;
struct ComponentType;

/// Names a started routine, for stopping it. The default names none.
enum class RoutineId : uint64_t {};

/// A behaviour or a look attached to a scene object. The scene calls its steps; an exception ends only the step it
/// came from, and is logged. The values that a template may set, and that a clone copies, are those of `Fields`.
class Component : public Tracked {
public:
    static void Fields(auto&&) {}

    /// Not available in the constructor.
    SceneObject& Object() const { return *m_pObject; }
    const ComponentType& Type() const { return *m_pType; }

    bool Enabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active.
    bool IsActiveAndEnabled() const { return m_bRunning; }

    /// Removes this component, and not its object, at the frame's end.
    void Destroy();
    void DestroyImmediate();

    /// Runs the routine's first stage at once. It ends when this component is destroyed or its object turns
    /// inactive, and does not start on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// Inside the clone or the add, once the whole tree has its values and layout; on an inactive object, when that
    /// first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`; never inside the add.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`, routine and tween of the frame.
    virtual void OnLateFrame() {}
    /// The object's size or its children have changed. It may come before `OnCreate`.
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to everything that goes with it still work.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// A message from the host to this object, by name. True when this component knows the method.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

private:
    friend class SceneObject;
    friend class SceneGraph;

    SceneObject* m_pObject = nullptr;
    const ComponentType* m_pType = nullptr;
    bool m_bEnabled = true;
    bool m_bCreated = false;
    bool m_bRunning = false;
    bool m_bStarted = false;
    bool m_bDying = false;
};

} // namespace qv
