#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/IUIModel.h"
#include "ui/panels/UILayer.h"

namespace qv {

class Canvas;
class UIBase;

/// Gets the screen that was asked for, or none when it could not be made.
template <class T = UIBase>
using PanelCompleteHandler = Delegate<void(Handle<T>)>;

/// A screen: the component on the root of the template that bears its class's name. `PanelManager` opens it, and keeps
/// it for the next opening once it is closed. The hooks run in this order:
///
///     first opening    OnCreate, OnInit, OnStart, OnRegister, Shown
///     any later one    Shown, OnUnRegister, OnStart, OnRegister
///     closing          Hidden: OnUnRegister, OnClose
///
/// So `OnUnRegister` may run twice in a row, and so may `OnDestroy`, which the manager calls ahead of the engine.
class UIBase : public Component {
public:
    // For the manager.

    void Initialization(std::shared_ptr<IUIModel> model);
    void Refresh(std::shared_ptr<IUIModel> model);
    virtual void Shown();
    /// The close step, which ends by handing the screen back to the manager. To close a screen, call `CloseSelf`.
    virtual void Hidden();
    void UIDestroy();
    /// Whether the main camera is narrowed while the screen is open.
    virtual bool IsFullPanel() const { return false; }

    // For the screen and its owner.

    void CloseSelf();
    /// The closing hooks alone: the screen stays in view and open.
    void UIClose();

    /// The model of this opening; null when there is none, or it is not a `T`.
    template <class T = IUIModel>
    std::shared_ptr<T> GetModel() const {
        return std::dynamic_pointer_cast<T>(m_pModel);
    }

    template <class T>
    Handle<T> GetTargetComponent(std::string_view path) const {
        return Bind<T>(Object(), path);
    }
    Handle<SceneObject> GetTargetSceneObject(std::string_view path) const { return Object().Find(path); }
    template <class T>
    static Handle<T> GetComponentInChildren(const SceneObject& parent, std::string_view path) {
        return Bind<T>(parent, path);
    }

    /// The name of its class, and of its object.
    std::string uiName;
    int sortingOrder = 0;
    UILAYER uiLayer = UILAYER::NORMAL;
    Handle<SceneObject> cacheTransform;
    Handle<Canvas> cacheCanvas;

protected:
    /// An override calls this first, then `Manifest.Init(Object())`, then adds its click listeners.
    void OnCreate() override;
    /// Once, with the first model.
    virtual void OnInit() {}
    /// Fires `OpenUIPanelEvent`. An override calls this, then fills the screen.
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Subscribes to events.
    virtual void OnRegister() {}
    virtual void OnUnRegister() {}
    /// Fires `CloseUIPanelEvent`. An override calls this.
    virtual void OnClose();

private:
    void OnFrame() final { OnUpdate(); }
    void OnLateFrame() final { OnLateUpdate(); }

    std::shared_ptr<IUIModel> m_pModel;
};

} // namespace qv
