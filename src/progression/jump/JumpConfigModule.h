#pragma once

#include "core/host/GameModuleBase.h"

namespace qv {

class JumpConfigLoader;
class JumpToModule;

/// The links of `jump_config`, by which a task's "go" button leads to the screen where the task can be done.
class JumpConfigModule final : public GameModuleBase {
public:
    bool Start() override;

    /// An id that the table lacks leads nowhere.
    void JumpToPanel(int id);

private:
    Handle<JumpToModule> pMoudle;
    const JumpConfigLoader* configLoader = nullptr;
};

} // namespace qv
