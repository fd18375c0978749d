#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// Where a "go" button leads.
struct JumpConfig {
    int jump_id = 0;
    std::string jump_text;
    std::string jump_open; ///< The target that it opens.
    std::string jump_data; ///< Registered with that target.

    static void Fields(auto&& field) {
        field("jump_id", &JumpConfig::jump_id);
        field("jump_text", &JumpConfig::jump_text);
        field("jump_open", &JumpConfig::jump_open);
        field("jump_data", &JumpConfig::jump_data);
    }
};

/// The jump links by id.
class JumpConfigLoader final : public KeyedLoader<JumpConfig, &JumpConfig::jump_id> {
public:
    JumpConfigLoader() : KeyedLoader("jump_config") {}
};

} // namespace qv
