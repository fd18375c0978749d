#pragma once

#include "cash/account/CashCommonState.h"
#include "data/tables/GameKeys.h"

namespace qv {

/// The cash account, with what this game adds to it: the lottery tickets and the red-packet counters.
class GameCashState final : public CashCommonState {
public:
    static GameCashState& Instance() { return Singleton<GameCashState>::Instance(); }

    /// Reads its own saved values; it follows `Initialize`.
    bool Load();

    int RaffleTicketNums() const { return m_raffle_ticket.Get(); }
    /// Negative to spend them.
    void AddRaffleTicketNum(int n);

    // The red packets shown, opened, taken and given up. The setters only raise.

    int ShowRedpacketNums() const { return m_nShowRedpacketNums.Get(); }
    void SetShowRedpacketNums(int count) { m_nShowRedpacketNums.Raise(count); }
    int OpenRedpacketNums() const { return m_nOpenRedpacketNums.Get(); }
    void SetOpenRedpacketNums(int count) { m_nOpenRedpacketNums.Raise(count); }
    int GetRedpacketNums() const { return m_nGetRedpacketNums.Get(); }
    void SetGetRedpacketNums(int count) { m_nGetRedpacketNums.Raise(count); }
    int GiveUpRedpacketNums() const { return m_nGiveUpRedpacketNums.Get(); }
    void SetGiveUpRedpacketNums(int count) { m_nGiveUpRedpacketNums.Raise(count); }

    void OnSyncUserData(const UserData* ud) override;
    void OnSaveUserData(UserData& ud) override;
    void OnAddServerQueryKeys(UserDataKeys& keys) override;

private:
    /// In the order in which the mirror asks for them.
    std::array<SavedInt*, 5> Counters();
    void MergeRaffleTickets(const UserData& ud);

    SavedInt m_raffle_ticket{GameKeys::KEY_RAFFLE_TICKET_NUMS, EMirror::Mirrored};
    SavedInt m_nShowRedpacketNums{GameKeys::KEY_SHOW_REDPACKET_COUNT, EMirror::Mirrored};
    SavedInt m_nOpenRedpacketNums{GameKeys::KEY_OPENED_REDPACKET_COUNT, EMirror::Mirrored};
    SavedInt m_nGetRedpacketNums{GameKeys::KEY_GET_REDPACKET_COUNT, EMirror::Mirrored};
    SavedInt m_nGiveUpRedpacketNums{GameKeys::KEY_GIVEUP_REDPACKET_COUNT, EMirror::Mirrored};
};

} // namespace qv
