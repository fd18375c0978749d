#pragma once

#include "ui/panels/UIBase.h"

namespace qv {

class UIAnimation;

/// A screen that comes and goes with the `UIAnimation`s on its active objects. While it shows and while it hides it
/// takes taps, and delivers none. A showing that is cut short ends before whatever cuts it short begins.
class UIAnimView : public UIBase {
public:
    static void Fields(auto&& field) { field("effectGos", &UIAnimView::effectGos); }

    void Shown() override;
    void Hidden() override;
    void UIAnimViewClose() { CloseSelf(); }

    /// Switched off when hiding starts, and not on again.
    std::vector<Handle<SceneObject>> effectGos;

protected:
    void OnCreate() override;

    virtual void OnAnimalShowBegin() {}
    virtual void OnAnimalShowEnd() {}
    /// The place to remove a native ad.
    virtual void OnAnimalHideBegin() {}
    /// Before `OnUnRegister` and `OnClose`.
    virtual void OnAnimalHideEnd() {}

private:
    /// Calls `done` once every animation has called back; at once when there are none.
    void PlayAll(void (UIAnimation::*play)(Action), const Action& done);
    void InterruptAll();
    void SetDeliversTaps(bool delivers);

    std::vector<Handle<UIAnimation>> m_pAnimations;
    /// How many of them the last showing or hiding waits for.
    int m_nAnimCount = 0;
};

} // namespace qv
