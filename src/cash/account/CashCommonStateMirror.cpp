// The account's share of the cash server's copy of the player's data.

#include "cash/account/CashCommonState.h"
#include "cash/net/GameCashNetwork.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/numbers/NumberHelper.h"
#include "core/records/JsonRecords.h"
#include "core/text/StringUtil.h"
#include "data/state/GameCommonState.h"
#include "events/CashEvents.h"

namespace qv {
namespace {

// Carries the account's mirrored values to and from the server's copy, in which each is a text
// under its key. MirroredValues is the list that loading, querying and saving walk; MergeUserData
// names the values itself, so a new one needs a place in both. A merge changes the memory alone.
// PostChanges sends what the setters have recorded. ResetUser empties the withdrawal history first
// and swaps it back if the server fails. The helper here reads a missing or empty text as no
// entries, so a merge then changes nothing.
SavedIdMap::Numbers ServerEntries(const SavedIdMap& map, const UserData& ud) {
    const std::string* text = map.FindIn(ud);
    return text && !text->empty() ? JsonRecords::Parse<SavedIdMap::Numbers>(*text) : SavedIdMap::Numbers();
}

} // namespace

// The array's size must match the list: a larger one would end in null pointers, which the loops
// over it dereference.
std::array<SavedValue*, 11> CashCommonState::MirroredValues() {
    return {&m_pAppliedWithdrawalIds,
            &m_pShowedTipWithdrawalIds,
            &m_pWithdrawStates,
            &m_fTotalWithdraw,
            &m_fTotalPay,
            &m_nWithdrawTimes,
            &m_nRvCount,
            &m_nSplashCount,
            &m_nInterImgCount,
            &m_nInterCount,
            &m_nDailyRvCount};
}

void CashCommonState::PostChanges() {
    // Until the first login there is no user to post them for, so they stay recorded.
    if (UserId() == 0)
        return;
    if (UserData changes = GameServerData::Instance().ResetData(); !changes.empty())
        GameServerData::Instance().PostUserDataToSrv(UserId(), std::move(changes));
}

void CashCommonState::GetUserDataFromSrv(GameServerData::QueryDone done, UserDataKeys keys) {
    GameServerData::Instance().QueryUserDataFromSrv(UserId(), std::move(keys), std::move(done));
}

void CashCommonState::OnAddServerQueryKeys(UserDataKeys& keys) {
    for (const SavedValue* value : MirroredValues()) {
        keys.emplace_back(value->Key());
        if (value == &m_pWithdrawStates)
            keys.emplace_back(KEY_DATA_VERSION);
    }
}

void CashCommonState::OnSaveUserData(UserData& ud) {
    for (const SavedValue* value : MirroredValues())
        ud[std::string(value->Key())] = value->Text();
    ud[KEY_DATA_VERSION] = ToText(GameCommonState::DATA_VERSION);
}

void CashCommonState::OnSyncUserData(const UserData* ud) {
    // Without data, or after a merge that broke off, the event below still fires.
    if (ud)
        Logger::Guard([&] { MergeUserData(*ud); });
    Events<SyncUserDataFromSrvEvent>::Fire();
}

void CashCommonState::MergeUserData(const UserData& ud) {
    for (SavedIdMap* marks : {&m_pAppliedWithdrawalIds, &m_pShowedTipWithdrawalIds}) {
        // The server's mark wins for an id that both know, and ids known only here stay. Marks
        // {1:0, 2:0} merged with {2:10000} give {1:0, 2:10000}.
        for (const auto& [id, mark] : ServerEntries(*marks, ud))
            marks->InMemory()[id] = mark;
    }
    SavedIdMap::Numbers& states = m_pWithdrawStates.InMemory();
    for (const auto& [id, counts] : ServerEntries(m_pWithdrawStates, ud)) {
        // Today's count decides, and the winner brings its whole entry. Here 770 is 2 today and 3
        // in all; the server's 1283, 3 today and 5 in all, replaces it.
        if ((counts & kTodayMask) > (states.contains(id) ? states[id] & kTodayMask : 0))
            states[id] = counts;
    }
    for (SavedFloat* total : {&m_fTotalPay, &m_fTotalWithdraw}) {
        if (const std::string* text = total->FindIn(ud))
            total->Assume(std::max(total->Get(), static_cast<float>(NumberHelper::StringToNumber(*text).ToDouble())));
    }
    for (SavedInt* counter :
         {&m_nWithdrawTimes, &m_nRvCount, &m_nDailyRvCount, &m_nSplashCount, &m_nInterImgCount, &m_nInterCount})
        MergeGreater(*counter, ud);
}

void CashCommonState::MergeGreater(SavedInt& counter, const UserData& ud) {
    if (const std::string* text = counter.FindIn(ud))
        counter.Assume(std::max(counter.Get(), StringUtil::ToInt(*text)));
}

void CashCommonState::Exchange(WithdrawalHistory& other) {
    // Get() is read before Assume() writes, so the two sides trade values. A second call with the
    // same history undoes the first, which is how ResetUser restores it.
    const auto exchange = [](auto& saved, auto& number) { saved.Assume(std::exchange(number, saved.Get())); };
    m_pAppliedWithdrawalIds.InMemory().swap(other.appliedIds);
    m_pShowedTipWithdrawalIds.InMemory().swap(other.showedIds);
    exchange(m_fTotalWithdraw, other.totalWithdraw);
    exchange(m_fTotalPay, other.totalPay);
    exchange(m_nWithdrawTimes, other.times);
}

void CashCommonState::ResetUser(Delegate<void(bool ok)> done, bool deleteUser) {
    // Shared, because the callbacks that may have to restore it can run after this method has
    // returned.
    const auto before = std::make_shared<WithdrawalHistory>();
    Exchange(*before);

    const auto finish = [this, done, before](bool ok) {
        if (ok) {
            SaveEncData();
        } else {
            Exchange(*before);
            // Posted once the history is back in memory, since the first post was made while it
            // was empty.
            GameServerData::Instance().PostUserDataToSrv(UserId(), {});
        }
        done(ok);
    };
    const auto reset = [this, finish, deleteUser](bool posted) {
        if (!posted)
            return finish(false);
        // Stays without a value when the whole user is to go; otherwise it names what to reset.
        std::optional<UserDataKeys> keys;
        if (!deleteUser)
            keys = UserDataKeys{"money", "rv_count", "max_money", "total_max_money", "coin"};
        // No affected row counts as a failure and brings the history back.
        GameCashNetwork::Instance()->ResetUserInfo({this, [finish](int rows) { finish(rows > 0); }}, UserId(), keys);
    };
    if (!GameServerData::Instance().PostUserDataToSrv(UserId(), {}, {this, reset}))
        finish(false);
}

} // namespace qv
