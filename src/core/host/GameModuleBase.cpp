#include "core/host/GameModuleBase.h"

#include "core/events/Events.h"

namespace qv {

bool GameModuleBase::Initialize() {
    Events<EnterGameEvent>::Register({this, &GameModuleBase::OnEnterGameEvent});
    Events<ExitGameEvent>::Register({this, &GameModuleBase::OnExitGameEvent});
    return true;
}

void GameModuleBase::Finalise() {
    Events<EnterGameEvent>::Unregister({this, &GameModuleBase::OnEnterGameEvent});
    Events<ExitGameEvent>::Unregister({this, &GameModuleBase::OnExitGameEvent});
}

} // namespace qv
