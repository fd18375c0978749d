#pragma once

#include "ui/panels/UIBase.h"
#include "ui/panels/UIManifest.h"

namespace qv {

struct WaitingUIPanelManifest : UIManifest {};

/// Covers the other screens while the game waits for an answer from outside, and gives up after a while.
class WaitingUIPanel final : public UIBase {
public:
    /// Opens the screen, or starts its count again. `done` runs at the time-out; without one, the callback of an
    /// earlier wait that was stopped does.
    static void StartWait(float duration, Action done = {});
    static void StopWait();

    WaitingUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float waitSeconds = 15;
    float elapsedSeconds = 0;
    Action m_callBack;
};

} // namespace qv
