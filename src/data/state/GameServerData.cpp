/*
 * Tracks changed mirrored values, posts them and merges the server's answers, while the owners'
 * handlers supply and take the values themselves. A write joins the pending changes under a
 * running number, and its key stays marked as unconfirmed until a post that carried it succeeds.
 * Confirm and PutBack compare those numbers, so a write made during a post is neither confirmed
 * nor undone by it. The marks outlast a quit but the pending values do not.
 */
#include "data/state/GameServerData.h"

#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "engine/prefs/Prefs.h"

#include <utility>

namespace qv {
namespace {

constexpr char kUnconfirmedKey[] = "mirror_unconfirmed";

/// Takes a copy of the list, which a handler may change.
template <class Handler>
void CallAll(std::vector<Handler> handlers, auto&& argument) {
    for (const Handler& handler : handlers)
        handler(argument);
}

} // namespace

GameServerData::Server GameServerData::Unreachable() {
    // Answers before it returns, so PostUserDataToSrv reports such a post as started, and the
    // callback puts the changes back.
    return {.post = [](PostDone done, int, const UserData&) { done(false); },
            .query = [](QueryDone done, int, const UserDataKeys&) { done(false, nullptr); }};
}

void GameServerData::WriteData(std::string_view key, std::string_view value) {
    const std::string name(key);
    m_dictChanged[name] = value;
    m_pLastWrites[name] = ++m_nWrites;
    // What a merge writes is the server's own value.
    if (!m_bMerging && Unconfirmed().insert(name).second)
        Prefs::SetString(kUnconfirmedKey, Prefs::GetString(kUnconfirmedKey) + name + '\n');
}

void GameServerData::WriteData(std::string_view key, int value) {
    WriteData(key, ToText(value));
}

void GameServerData::WriteData(std::string_view key, int64_t value) {
    WriteData(key, ToText(value));
}

void GameServerData::WriteData(std::string_view key, float value) {
    WriteData(key, ToText(value));
}

void GameServerData::WriteData(std::string_view key, double value) {
    WriteData(key, ToText(value));
}

UserData GameServerData::ResetData() {
    // Later writes start from an empty set. The keys stay unconfirmed, since handing changes over
    // does not post them.
    return std::exchange(m_dictChanged, {});
}

UserDataKeys GameServerData::GetAllQueryKeys() {
    UserDataKeys keys;
    CallAll(m_delegateQueryKeyHandles, keys);
    return keys;
}

void GameServerData::OnSyncData(const UserData* data) {
    UserData older = data ? *data : UserData();
    for (const std::string& key : Unconfirmed())
        older.erase(key);
    // Setters called by the handlers come back through WriteData. Without the flag, each merged
    // key would be marked as a local change and left out of the next merge.
    m_bMerging = true;
    try {
        CallAll(m_delegateSyncHandles, data ? &older : nullptr);
    } catch (...) {
        m_bMerging = false;
        throw;
    }
    m_bMerging = false;
    if (!data || Unconfirmed().empty())
        return;
    // After a restart only the names of unconfirmed keys are left, so the owners supply the
    // values. A change that is already pending wins, as emplace does not replace it.
    const UserData ours = Snapshot();
    for (const std::string& key : Unconfirmed()) {
        if (const auto found = ours.find(key); found != ours.end())
            m_dictChanged.emplace(key, found->second);
    }
}

bool GameServerData::PostUserDataToSrv(int userId, UserData changes, PostDone done) {
    // Taken before the snapshot and the call, so that a write made while the post is under way
    // gets a higher number.
    const int64_t writes = m_nWrites;
    const PostDone onPosted{this, [this, changes, writes, done](bool ok) {
                                if (ok) {
                                    Confirm(changes, writes);
                                } else {
                                    Logger::LogError("save ud to server failed.");
                                    PutBack(changes, writes);
                                }
                                done(ok);
                            }};
    const bool started =
        Logger::Guard([&] { m_pServer.post(onPosted, userId, changes.empty() ? Snapshot() : changes); });
    if (!started)
        PutBack(changes, writes);
    return started;
}

void GameServerData::QueryUserDataFromSrv(int userId, UserDataKeys keys, QueryDone done) {
    const QueryDone onAnswered{this, [this, done](bool ok, const UserData* data) {
                                   OnSyncData(data);
                                   done(ok, data);
                               }};
    m_pServer.query(onAnswered, userId, keys.empty() ? GetAllQueryKeys() : std::move(keys));
}

UserData GameServerData::Snapshot() {
    UserData snapshot;
    CallAll(m_delegateSaveHandles, snapshot);
    return snapshot;
}

void GameServerData::PutBack(const UserData& changes, int64_t writesBeforePost) {
    // A slow failure can be overtaken: the newer value may have left with a later post already.
    for (const auto& [key, value] : changes) {
        // For a post begun after write 5, a key last written as 5 goes back, and one rewritten as
        // 6 does not.
        if (m_pLastWrites[key] <= writesBeforePost)
            m_dictChanged.emplace(key, value);
    }
}

std::set<std::string>& GameServerData::Unconfirmed() {
    if (!m_pUnconfirmed) {
        m_pUnconfirmed.emplace();
        const std::string lines = Prefs::GetString(kUnconfirmedKey);
        // A key must hold no line break, or it would be read back as two.
        for (const std::string_view key : StringUtil::Split(lines, '\n')) {
            if (!key.empty())
                m_pUnconfirmed->emplace(key);
        }
    }
    return *m_pUnconfirmed;
}

/// A post without changes was a snapshot, which held every key.
void GameServerData::Confirm(const UserData& posted, int64_t writesBeforePost) {
    const size_t before = Unconfirmed().size();
    std::erase_if(Unconfirmed(), [&](const std::string& key) {
        // A key left from an earlier launch has no number yet and counts as 0, so any successful
        // post that holds it confirms it.
        return m_pLastWrites[key] <= writesBeforePost && (posted.empty() || posted.contains(key));
    });
    if (Unconfirmed().size() == before)
        return;
    std::string lines;
    for (const std::string& key : Unconfirmed())
        lines += key + '\n';
    Prefs::SetString(kUnconfirmedKey, lines);
}

} // namespace qv
