#pragma once

#include "core/host/Singleton.h"
#include "engine/tween/Tween.h"
#include "ui/hints/CommonHintInfo.h"

namespace qv {

/// The ways in which the objects of all hints come and leave. A fade is that of the object's `UIAnimFadeAction`;
/// without one it takes no time.
class CommonHintAnimHandle : public Singleton<CommonHintAnimHandle> {
public:
    static void DoShow(Handle<SceneObject> object, CommonHintShowType showType, Action callback, float delaytime = 0);
    static void DoHide(Handle<SceneObject> object, CommonHintOverType overType, Action callback);
    /// Ends the object's delay now, running its callback.
    static void StepTweenAnim(Handle<SceneObject> object);

private:
    /// The delays that have not been seen to end.
    std::vector<std::pair<Handle<SceneObject>, Tween>> m_sequenceDic;
};

} // namespace qv
