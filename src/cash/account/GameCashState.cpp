/*
 * Keeps five saved counters in step with the server's copy of the user data. Loading, merging,
 * saving and the key query all walk the one list from Counters, so they cover the same keys. The
 * base class handles its own part first in each of the three mirror overrides.
 */
#include "cash/account/GameCashState.h"

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/text/StringUtil.h"
#include "engine/prefs/Prefs.h"
#include "events/CashEvents.h"

namespace qv {

// A new counter must be added here, and the array size raised, or it is neither loaded nor
// mirrored.
std::array<SavedInt*, 5> GameCashState::Counters() {
    return {&m_raffle_ticket, &m_nShowRedpacketNums, &m_nOpenRedpacketNums, &m_nGetRedpacketNums,
            &m_nGiveUpRedpacketNums};
}

bool GameCashState::Load() {
    for (SavedInt* counter : Counters())
        counter->Load();
    return true;
}

void GameCashState::AddRaffleTicketNum(int n) {
    // The sum is made in double because two ints could overflow. The event goes out only if Set
    // returns true.
    if (m_raffle_ticket.Set(SaturateCast(static_cast<double>(RaffleTicketNums()) + n)))
        Events<DataRaffleTicketNumChangeEvent>::Fire({RaffleTicketNums()});
}

void GameCashState::OnSyncUserData(const UserData* ud) {
    CashCommonState::OnSyncUserData(ud);
    if (!ud)
        return;
    // Each counter merges under its own guard. Tickets take the server's number; the red-packet
    // counts go through MergeGreater.
    for (SavedInt* counter : Counters())
        Logger::Guard([&] { counter == &m_raffle_ticket ? MergeRaffleTickets(*ud) : MergeGreater(*counter, *ud); });
}

/// Tickets are spent as well as won, so the server's number holds even when it is less.
void GameCashState::MergeRaffleTickets(const UserData& ud) {
    const std::string* text = m_raffle_ticket.FindIn(ud);
    // A missing key falls back to the locally saved number, while a key with empty text leaves the
    // current value alone.
    if (!text)
        m_raffle_ticket.Assume(Prefs::GetInt(m_raffle_ticket.Key()));
    else if (!text->empty())
        m_raffle_ticket.Assume(StringUtil::ToInt(*text));
}

void GameCashState::OnSaveUserData(UserData& ud) {
    CashCommonState::OnSaveUserData(ud);
    for (const SavedInt* counter : Counters())
        ud[std::string(counter->Key())] = counter->Text();
}

void GameCashState::OnAddServerQueryKeys(UserDataKeys& keys) {
    CashCommonState::OnAddServerQueryKeys(keys);
    for (const SavedInt* counter : Counters())
        keys.emplace_back(counter->Key());
}

} // namespace qv
