#pragma once

#include "core/events/CoreEvents.h"
#include "core/host/IGameModule.h"

namespace qv {

/// The usual base of a module: it turns `EnterGameEvent` and `ExitGameEvent` into two operations. An override of
/// `Initialize` or `Finalise` calls this one's first.
class GameModuleBase : public IGameModule {
public:
    bool Initialize() override;
    void Finalise() override;

    /// The main scene has loaded; the main screen is not open yet.
    virtual void OnEnterGame() {}
    virtual void OnExitGame() {}

private:
    void OnEnterGameEvent(const EnterGameEvent&) { OnEnterGame(); }
    void OnExitGameEvent(const ExitGameEvent&) { OnExitGame(); }
};

} // namespace qv
