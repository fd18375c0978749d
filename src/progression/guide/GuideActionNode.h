#pragma once

#include "engine/base/Delegate.h"

#include <memory>
#include <string_view>

namespace qv {

/// Something that a guide step does while it is current. One node serves every step that names its row, and keeps what
/// `Enter` found for `Exit`. Whatever is missing, or has gone since, is left out. The kinds are in GuideActions.cpp.
class GuideActionNode : public Tracked {
public:
    /// The kind of that class name. Raises when there is none, or when it cannot read `args`.
    static std::shared_ptr<GuideActionNode> Create(std::string_view type, std::string_view args);

    virtual void Enter() = 0;
    /// Undoes or ends it, where there is anything to undo.
    virtual void Exit() = 0;
};

} // namespace qv
