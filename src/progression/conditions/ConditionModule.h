#pragma once

#include "core/host/IGameModule.h"

#include <vector>

namespace qv {

struct CashPointChangedEvent;
struct CompletedLevelTimesEvent;
struct DataLeveChangedEvent;
struct DataRvCountChangeEvent;
struct LevelDepthChangedEvent;
struct LevelDepthMoveEndEvent;
struct RedpacketLotteryTimesEvent;
struct ShareGameTimesEvent;
struct SuperMinerPointsChangedEvent;

/// Turns the game's events into the triggers of `ConditionSystem`, all with the id 0.
class ConditionModule final : public IGameModule {
public:
    bool Initialize() override;
    void Finalise() override;

private:
    /// Subscribes until `Finalise`.
    template <class Event>
    void Listen(auto handler);

    void OnSuperMinerPointChangedEvent(const SuperMinerPointsChangedEvent& e);
    void OnRedpacketLotteryTimesEvent(const RedpacketLotteryTimesEvent& e);
    void OnCompletedLevelTimesEvent(const CompletedLevelTimesEvent& e);
    void OnDataRvShowTimesChangeEvent(const DataRvCountChangeEvent& e);
    void OnShareGameTimesEvent(const ShareGameTimesEvent& e);
    void OnMoveDownDepthEvent(const LevelDepthChangedEvent& e);
    void OnPlayerLevelUp(const DataLeveChangedEvent&);
    void OnCashPointChanged(const CashPointChangedEvent&);
    void OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent& e);

    /// Each undoes one subscription.
    std::vector<Action> m_pUnsubscribers;
    /// The metres descended since the game was entered, as last told.
    int m_nMovedDepth = 0;
};

} // namespace qv
