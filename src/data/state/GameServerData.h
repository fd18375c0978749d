#pragma once

#include "core/host/Singleton.h"
#include "data/state/UserData.h"
#include "engine/base/Delegate.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <set>

namespace qv {

/// The hub of the cash server's copy of the player's data, which outlives a reinstall. Setters record what they change,
/// the cash account posts the changes every ten seconds, and each launch queries the copy once and has it merged. A key
/// whose last change has not been confirmed by a post is newer here than there, even after a quit: it is left out of
/// the merge, and posted again. The hub knows no key: each owner of mirrored values registers three handlers, which run
/// in the order of their adding.
class GameServerData : public Singleton<GameServerData> {
public:
    /// Merges the server's copy, which is null after a failed query.
    using SyncHandle = Delegate<void(const UserData*)>;
    /// Puts in all of its owner's values.
    using SaveHandle = Delegate<void(UserData&)>;
    /// Appends its owner's keys.
    using QueryKeyHandle = Delegate<void(UserDataKeys&)>;

    using PostDone = Delegate<void(bool ok)>;
    /// The data is null after a failure, and lasts only for the call.
    using QueryDone = Delegate<void(bool ok, const UserData* data)>;

    /// The two calls of the cash server's client. Each answers once.
    struct Server {
        Delegate<void(PostDone done, int userId, const UserData& data)> post;
        Delegate<void(QueryDone done, int userId, const UserDataKeys& keys)> query;
    };

    /// Until this is called, every post and query fails at once.
    void Connect(Server server) { m_pServer = std::move(server); }

    /// Records a change. A key that is written twice between two posts travels once, with its last value.
    void WriteData(std::string_view key, std::string_view value);
    void WriteData(std::string_view key, int value);
    void WriteData(std::string_view key, int64_t value);
    void WriteData(std::string_view key, float value);
    void WriteData(std::string_view key, double value);
    void WriteData(std::string_view key, std::same_as<bool> auto value) { WriteData(key, value ? "True" : "False"); }
    /// Hands over the changes recorded so far.
    UserData ResetData();

    void AddSyncHandle(const SyncHandle& handle) { m_delegateSyncHandles.push_back(handle); }
    void RemoveSyncHandle(const SyncHandle& handle) { std::erase(m_delegateSyncHandles, handle); }
    void AddSaveHandle(const SaveHandle& handle) { m_delegateSaveHandles.push_back(handle); }
    void RemoveSaveHandle(const SaveHandle& handle) { std::erase(m_delegateSaveHandles, handle); }
    void AddQueryKeyHandle(const QueryKeyHandle& handle) { m_delegateQueryKeyHandles.push_back(handle); }
    void RemoveQueryKeyHandle(const QueryKeyHandle& handle) { std::erase(m_delegateQueryKeyHandles, handle); }

    /// An error in a handler ends the pass and reaches the caller.
    UserDataKeys GetAllQueryKeys();
    /// Merges all but the unconfirmed keys, and records those again.
    void OnSyncData(const UserData* data);

    /// Posts the changes, or a full snapshot when there are none. Changes that fail to arrive are recorded again, but
    /// for keys written since. False, without a call of `done`, when the post could not be started.
    bool PostUserDataToSrv(int userId, UserData changes, PostDone done = {});
    /// Asks for those keys, or for all when there are none, and has the answer merged before `done` hears of it.
    void QueryUserDataFromSrv(int userId, UserDataKeys keys, QueryDone done = {});

private:
    static Server Unreachable();
    UserData Snapshot();
    void PutBack(const UserData& changes, int64_t writesBeforePost);
    /// Read from the preferences at the first use, since a change may come before a query.
    std::set<std::string>& Unconfirmed();
    void Confirm(const UserData& posted, int64_t writesBeforePost);

    Server m_pServer = Unreachable();
    UserData m_dictChanged;
    /// The number of each key's last write, counting the writes of all keys.
    std::map<std::string, int64_t> m_pLastWrites;
    int64_t m_nWrites = 0;
    /// Kept in the preferences, one a line.
    std::optional<std::set<std::string>> m_pUnconfirmed;
    bool m_bMerging = false;
    std::vector<SyncHandle> m_delegateSyncHandles;
    std::vector<SaveHandle> m_delegateSaveHandles;
    std::vector<QueryKeyHandle> m_delegateQueryKeyHandles;
};

} // namespace qv
