#pragma once

#include "core/host/IGameModule.h"

#include <vector>

namespace qv {

/// Turns the game's events into the triggers of `ConditionSystem`, all with the id 0.
class ConditionModule final : public IGameModule {
public:
    bool Initialize() override;
    void Finalise() override;

private:
    /// Subscribes until `Finalise`.
    template <class Event>
    void Listen(auto handler);

    /// Each undoes one subscription.
    std::vector<Action> m_pUnsubscribers;
    /// The metres descended since the game was entered, as last told.
    int m_nMovedDepth = 0;
};

} // namespace qv
