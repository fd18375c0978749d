/*
 * Tests the exchange between Mirror() and the server, with the server replaced by two functions
 * that merely keep the callbacks they receive. A test answers them later, in the order it likes,
 * and so can place new writes or a relaunch between a request and its answer. The rule behind most
 * cases is that a change stays due until a post containing it succeeds, unless a newer value takes
 * its place.
 */
#include "StateTest.h"

namespace qv {
namespace {

/// Its server answers when the test does.
class GameServerDataTest : public StateTest {
protected:
    static constexpr int kUser = 42;

    GameServerDataTest() {
        const auto post = [this](GameServerData::PostDone done, int userId, const UserData& data) {
            EXPECT_EQ(userId, kUser);
            m_pPosts.push_back({done, data});
        };
        const auto query = [this](GameServerData::QueryDone done, int, const UserDataKeys& keys) {
            m_pAnswerQuery = done;
            m_pQueriedKeys = keys;
        };
        Mirror().Connect({post, query});
    }

    // Posts the changes collected so far. The result says whether the post could be started, not
    // whether it succeeded.
    static bool PostChanges() { return Mirror().PostUserDataToSrv(kUser, Mirror().ResetData()); }

    struct Post {
        GameServerData::PostDone answer;
        UserData data;
    };
    std::vector<Post> m_pPosts;
    GameServerData::QueryDone m_pAnswerQuery;
    UserDataKeys m_pQueriedKeys;
};

TEST_F(GameServerDataTest, AFailedPostPutsBackOnlyWhatWasNotWrittenSince) {
    for (const char* key : {"untouched", "rewritten", "overtaken"}) {
        Mirror().WriteData(key, 0);
        Mirror().WriteData(key, 1);
    }
    PostChanges();
    Mirror().WriteData("overtaken", 2);
    PostChanges();
    Mirror().WriteData("rewritten", 3);

    // The newer post succeeds before the older one fails. "overtaken" has reached the server as 2,
    // so its old 1 must not return; "rewritten" keeps the waiting 3; "untouched" has no newer
    // value and goes back as 1.
    m_pPosts.at(1).answer(true);
    m_pPosts.at(0).answer(false);
    EXPECT_TRUE(m_pLog.TakeProblem("save ud to server failed."));
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"untouched", "1"}, {"rewritten", "3"}}));
}

TEST_F(GameServerDataTest, APostThatCannotStartAnswersFalseAndKeepsItsChanges) {
    // The exception must not reach the caller, and the changes already handed to the post have to
    // be queued again.
    Mirror().Connect({.post = [](auto&&...) { throw std::runtime_error("no key"); }});
    Mirror().WriteData("gold", 1);
    EXPECT_FALSE(PostChanges());
    EXPECT_TRUE(m_pLog.TakeProblem("no key"));
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"gold", "1"}}));
}

TEST_F(GameServerDataTest, WithoutChangesASnapshotIsPostedAndNeverPutBack) {
    // This handle is added after the existing ones and fills in the same key, so the last one to
    // write wins.
    Mirror().AddSaveHandle([](UserData& data) { data["gold"] = "of the later owner"; });
    std::optional<bool> outcome;
    // An empty set of changes asks for a full snapshot, one value for each key that a query would
    // ask for.
    EXPECT_TRUE(Mirror().PostUserDataToSrv(kUser, {}, [&](bool ok) { outcome = ok; }));
    EXPECT_EQ(m_pPosts.at(0).data.size(), Mirror().GetAllQueryKeys().size());
    EXPECT_EQ(m_pPosts.at(0).data["gold"], "of the later owner");

    m_pPosts.at(0).answer(false);
    EXPECT_TRUE(m_pLog.TakeProblem("save ud to server failed."));
    EXPECT_EQ(outcome, false);
    // A snapshot holds no changes of its own. Putting it back would turn every value into a change
    // that seems newer than the server's.
    EXPECT_EQ(Mirror().ResetData(), UserData());
}

TEST_F(GameServerDataTest, AQueryIsMergedBeforeItsCompletionEvenWhenItFails) {
    Trace trace;
    Mirror().AddSyncHandle([&](const UserData* data) { trace.Add(data ? "merge" : "nothing"); });
    const auto done = [&](bool ok, const UserData*) { trace.Add(ok ? "done" : "failed"); };

    // An empty key list stands for all keys.
    Mirror().QueryUserDataFromSrv(kUser, {}, done);
    EXPECT_EQ(m_pQueriedKeys, Mirror().GetAllQueryKeys());
    m_pAnswerQuery(false, nullptr);
    // The sync handles are called on a failure too, with a null pointer, and before the
    // completion, so the completion can rely on the state being settled.
    EXPECT_EQ(trace.Take(), "nothing failed");

    Mirror().QueryUserDataFromSrv(kUser, {"gold"}, done);
    EXPECT_EQ(m_pQueriedKeys, UserDataKeys{"gold"});
    const UserData copy{{"gold", Masked(70)}};
    m_pAnswerQuery(true, &copy);
    EXPECT_EQ(trace.Take(), "merge done");
    EXPECT_EQ(State().Gold(), 70);
}

// The server's copy wins at a launch, but not over a value that never reached it: that one is newer.
TEST_F(GameServerDataTest, WhatNeverReachedTheServerOutlivesARelaunchAndIsPostedAgain) {
    // This raises the total in acc_gold along with the gold, and both reach the server.
    // SetGold(500) below changes the gold alone, so only that is still due after the failure.
    State().AddGold(100);
    PostChanges();
    m_pPosts.at(0).answer(true);
    State().SetGold(500);
    PostChanges();
    m_pPosts.at(1).answer(false);
    EXPECT_TRUE(m_pLog.TakeProblem("save ud to server failed."));

    Relaunch(60);
    MergeFromServer({{"gold", Masked(70)}, {"acc_gold", Masked(60)}});
    EXPECT_EQ(State().Gold(), 500);
    // The total had been posted successfully, so the server's 60 wins although it is lower than
    // the local value.
    EXPECT_EQ(State().AccGold(), 60);
    // Taking the change out for a new post does not settle it. Without a successful answer it is
    // still protected at the next launch.
    EXPECT_EQ(Mirror().ResetData().at("gold"), Masked(500));

    Relaunch(60);
    MergeFromServer({{"gold", Masked(70)}});
    EXPECT_EQ(State().Gold(), 500) << "the repeated post has not been answered yet";
}

} // namespace
} // namespace qv
