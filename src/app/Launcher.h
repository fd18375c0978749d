#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The boot component of the first scene. It hands `GameApp` the start-up routine, which brings up every service in a
/// fixed order, starts the modules and the launch states, and finally destroys the launcher's object.
class Launcher final : public Component {
public:
    /// In place of the level that shows errors, exceptions and warnings. Call it before the first frame.
    static void OverrideLogLevel(int level);

private:
    void OnFirstFrame() override;

    Routine InitializeGame(Action done);
    static Routine LoadSdkConfig();
    static void SetSdkConfig();
    static void LoadSDKTemplates();
    static void CreateManagers();
    static void FitToScreen();
    static void AddLaunchStates();
};

} // namespace qv
