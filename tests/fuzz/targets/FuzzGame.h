#pragma once

#include "support/game/CashTest.h"

namespace qv {

/// The game as the cash tests boot it: the real content and tables, the host, the player's state and the cash account,
/// on a manual clock, with a network that answers every call with `m_pReply`. It is booted once for all the inputs
/// of a run, since a boot costs far more than an input.
class FuzzGame final : public CashTest {
public:
    /// Boots it on first use.
    static FuzzGame& Get();
    static void End();

    /// Ends one input: the log and the record of the calls are dropped, so that a long run keeps its memory.
    void Forget();

    using CashTest::Settle;
    using CashTest::Step;
    using EngineTest::m_pLog;
    using EngineTest::m_pTransport;

    WebReply m_pReply;

private:
    FuzzGame();
    void TestBody() override {}
};

} // namespace qv
