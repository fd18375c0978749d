#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace qv {

/// The HUD's badge of a prop that is at work: its icon and the time left. A child that the badge lacks is skipped.
class MainUIItemCDView {
public:
    /// Always true.
    bool Initialize(Handle<SceneObject> pView);
    void SetIcon(Asset<Sprite> spr);
    void SetCD(int seconds);
    /// Destroys the badge's object.
    void Release();
    const Handle<SceneObject>& GetView() const { return m_pView; }

private:
    Handle<SceneObject> m_pView;
    Handle<Image> m_pIcon;
    Handle<Text> m_pTxtCD;
};

} // namespace qv
