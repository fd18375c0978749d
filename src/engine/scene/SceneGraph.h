#pragma once

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace qv {

/// Owns the objects in play and runs their life cycle. It is the engine's own: the game speaks to `Scene`,
/// `SceneObject` and `Component`.
///
/// Any step may create, move or destroy any object. So trees are walked through lists taken beforehand, and whatever
/// is destroyed keeps its memory until the frame ends.
class SceneGraph {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    static SceneGraph& Get();

    // The frame, in order.
    void FinishLoads();
    void RunFrameSteps();
    void RunLateSteps();
    void EndFrame();

    void SetPaused(bool paused);
    /// Destroys everything, the persistent objects last.
    void Shutdown();
    bool IsShuttingDown() const { return m_bShuttingDown; }

    Objects& Roots() { return m_pRoots; }
    const std::string& SceneName() const { return m_strSceneName; }
    RoutineRunner& Routines() { return m_pRoutines; }

    bool Load(std::string_view name, ESceneLoadMode mode, const ContentSource& source);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, ESceneLoadMode mode,
                                         std::shared_ptr<const ContentSource> source);

    /// Puts a tree under `parent`, or among the roots, without running any step.
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    /// Runs the steps that follow from a change in whether the tree is active.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void DestroyLater(Tracked& objectOrComponent);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    void QueueLayout(SceneObject& object);
    void UpdateLayout();
    void OnScreenResized();
    static bool SendMessage(SceneObject& object, std::string_view method, std::string_view argument);

private:
    using Components = std::vector<Component*>;

    struct PendingLoad {
        std::string name;
        ESceneLoadMode mode;
        std::shared_ptr<const ContentSource> source;
        std::shared_ptr<SceneLoad> operation;
    };

    void UpdateActive(SceneObject& object, Components& changed);
    void Refresh(const Components& components);
    void Retire(const Components& components);
    void DestroyRoots(bool persistent);
    void RunFirstFrameSteps();
    void RunOnEach(void (Component::*step)());
    static void Run(Component& component, void (Component::*step)());
    static void VisitTree(SceneObject& object, void (*visit)(SceneObject&));

    Objects m_pRoots;
    std::string m_strSceneName;
    std::vector<PendingLoad> m_pLoads;
    /// In the order of their creation steps, which is the order of all per-frame steps.
    Components m_pCreated;
    std::vector<Handle<SceneObject>> m_pLayoutQueue;
    std::vector<Handle<Tracked>> m_pDoomed;
    std::vector<std::unique_ptr<Tracked>> m_pRemains;
    RoutineRunner m_pRoutines;
    bool m_bFirstFramesDue = false;
    bool m_bLayingOut = false;
    bool m_bShuttingDown = false;
};

} // namespace qv
