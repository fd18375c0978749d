#pragma once

#include "engine/base/Delegate.h"

#include <memory>
#include <string_view>

namespace qv {

/// Something that a guide or one of its steps waits for: a latch that one kind of game event sets, and that stays set
/// until it is cleared. The kinds are in GuideConditions.cpp.
class GuideConditonNode : public Tracked {
public:
    /// The kind of that class name. Raises when there is none, or when it cannot read `args`.
    static std::shared_ptr<GuideConditonNode> Create(std::string_view type, std::string_view args);

    bool IsReached() const { return m_bIsReached; }

    /// Starts listening.
    virtual void Enter() = 0;
    /// Stops listening, and clears the latch.
    virtual void Exit() = 0;
    virtual void ResetReached() { m_bIsReached = false; }

protected:
    void SetIsReached(bool reached) { m_bIsReached = reached; }

private:
    bool m_bIsReached = false;
};

} // namespace qv
