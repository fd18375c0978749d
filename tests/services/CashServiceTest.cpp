/*
 * Sends requests to the cash service without the game and checks the answers as well as what the
 * service has stored. The helpers build the request bodies, and each test logs in first, since the
 * requests act for the user of that login. Amounts travel in yuan but are kept as points, 10000 to
 * the yuan, and tickets are kept at the same rate. The clock is the fixture's m_nNow, which starts
 * at 23:00 local time, so adding kHour lands exactly on the next day. Refusals are told apart by
 * their code.
 */
#include "services/ServicesTest.h"

namespace qv {
namespace {

class CashServiceTest : public ServicesTest {
protected:
    // The value of 9.5 is what the caller claims; the payout of 0.1 yuan expected below shows that
    // the service decides the amount itself.
    Json Watch(const std::string& impressionId, int moneyType = 0) {
        const Json request{{"uniq_id", impressionId}, {"rv_value", 9.5}, {"is_money", 1}, {"rv_money_type", moneyType}};
        return Post("/check/imp_callback", request).at("data");
    }

    // Always claims 2000 yuan, so a service that believed the request would be noticed at once in
    // the amounts expected below.
    Json Claim(int rewardId) {
        return Post("/get/server_reward", {{"red_envelope_id", rewardId}, {"type", "2"}, {"money", 2000.0}}).at("data");
    }

    /// The amount is widened from single precision, as the game sends it.
    Json Withdraw(int kind, int rowId, float yuan, const std::string& openId = "local-player") {
        // 0.3f becomes about 0.300000012 as a double, so the service has to round before it
        // compares the amount with a row or debits it.
        return Post("/set/withdraw",
                    {{"wd_type", rowId}, {"withdraw_value", yuan}, {"openid", openId}, {"withdraw_conf", kind}});
    }

    Json Store(const std::string& key, const Json& value) {
        return Post("/user/data", {{"data", {{{"data_k", key}, {"data_v", value}}}}});
    }

    // A refusal carries no data member at all, not even an empty one.
    static void ExpectRefused(const Json& answer, int code) {
        EXPECT_EQ(answer.at("code"), code) << answer;
        EXPECT_FALSE(answer.contains("data"));
    }
};

TEST_F(CashServiceTest, AWeChatLoginAdoptsTheDevicesAccountAndFindsItFromAnyDevice) {
    const Json fresh = Login("");
    EXPECT_EQ(fresh["total_money"], 0.0);
    EXPECT_EQ(fresh["openid"], "");

    // The login with a code keeps the ID of the device's account and binds the WeChat to it, so
    // the later login without a code already returns the openid.
    EXPECT_EQ(Login("one code")["ID"], fresh["ID"]);
    EXPECT_EQ(Login("")["openid"], "local-player");
    EXPECT_NE(Login("ann@code")["ID"], fresh["ID"]);
    // A different code on a different device still leads to the same account, because both codes
    // stand for the same WeChat user.
    EXPECT_EQ(Login("another code", "tablet")["ID"], fresh["ID"]);
}

TEST_F(CashServiceTest, BadRequestsAreRefusedWithoutDataAndChangeNothing) {
    Login();
    // A genuine token, but Ann's: sent with the openid of another user it must be refused.
    const Json annsToken = ExchangeCode("ann@code")["access_token"];
    ExpectRefused(
        Post("/user/login", {{"platform", 1}, {"device_id", "x"}, {"openid", "local-player"}, {"token", annsToken}}),
        10000009);
    ExpectRefused(Post("/user/login", {{"platform", 0}}), 10000004);
    // The number 0 is well-formed but names no user, whereas the string in the next request has
    // the wrong type; hence the two codes.
    ExpectRefused(Post("/get/userdata", {{"user_id", 0}}), 10000012);
    ExpectRefused(Post("/get/userdata", {{"user_id", "1"}}), 10000004);
    ExpectRefused(Post("/get/userdata", {{"key", {"gold", 7}}}), 10000004);
    ExpectRefused(Post("/get/userdata", {{"app_id", 63}}), 10000011);
    ExpectRefused(Post("/reset/user", {{"device_id", "tablet"}}), 10000012);
    ExpectRefused(Open(Send("/en/get/servertime", "", "63")), 10000011);
    // A body that was not sealed and a sealed body with broken JSON fail at different stages, and
    // so with different codes.
    ExpectRefused(Open(Send("/en/user/login", R"({"platform":0})")), 10000010);
    ExpectRefused(Open(Send("/en/user/login", wire::Seal("{", m_pKeys))), 10000004);
    ExpectRefused(GetConfig("unheard_of"), 10000001);
    EXPECT_EQ(Send("/en/unheard/of").status, 404);

    // The first entry is valid and the second lacks its key. The store is all or nothing, so gold
    // must not be written either.
    ExpectRefused(Post("/user/data", {{"data", {{{"data_k", "gold"}, {"data_v", "1"}}, {{"data_v", "2"}}}}}), 10000004);
    EXPECT_TRUE(m_pServices->UserData(m_nUserId).empty());
    EXPECT_EQ(User().deviceId, "phone");
}

TEST_F(CashServiceTest, AnImpressionPaysOnceAndOnlyForCashVideos) {
    Login();
    const Json first = Watch("RVS00012CS000001S000000");
    EXPECT_EQ(first["isValid"], true);
    EXPECT_EQ(first["money"], 0.1);
    EXPECT_EQ(first["user_info"]["money"], 0.1);
    EXPECT_EQ(Watch("RVS00012CS000001S000000")["isValid"], false);
    EXPECT_EQ(Watch("")["isValid"], false);

    // A video of money type 1 counts as valid and pays nothing, so the balance stays at the 1000
    // points of the first one.
    const Json prop = Watch("prop", 1);
    EXPECT_EQ(prop["isValid"], true);
    EXPECT_EQ(prop["money"], 0.0);
    EXPECT_EQ(User().points, 1000);

    EXPECT_EQ(Watch("second")["money"], 0.1);
    // Steps over midnight: the count for the day starts again at 1, while rv_count reaches 4 with
    // first, prop, second and third. The refused repeats are not counted.
    m_nNow += kHour;
    const Json nextTier = Watch("third");
    // Accepts 0.02 to 0.03 yuan; the extra 0.00001 keeps a rounding error from rejecting the two
    // ends.
    EXPECT_NEAR(nextTier["money"].get<double>(), 0.025, 0.00501);
    EXPECT_EQ(nextTier["user_info"]["rv_count"], 4);
    EXPECT_EQ(nextTier["user_info"]["daily_count"], 1);
}

TEST_F(CashServiceTest, RewardsComeFromTheTablesAndARepeatBooksNothing) {
    const struct {
        int id;
        bool valid;
        double cash;
        double tickets;
    } cases[] = {{11001, true, 0.2, 0}, {21001, true, 0, 0.0035}, {31002, true, 0.07, 0},
                 {41001, true, 0.3, 0}, {41002, false, 0, 0},     {0, false, 0, 0}};
    Login();
    // The second round, after a relaunch, gets the same answers but books nothing: the cash total
    // stays at 0.2 + 0.07 + 0.3 = 0.57.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [id, valid, cash, tickets] : cases) {
            const Json answer = Claim(id);
            EXPECT_EQ(answer["isValid"], valid) << id;
            EXPECT_EQ(answer["money"], cash) << id;
            EXPECT_EQ(answer["max_money"], tickets) << id;
        }
        Relaunch();
    }
    const Json account = Claim(11001)["user_info"];
    EXPECT_EQ(account["total_money"], 0.57);
    EXPECT_EQ(account["total_max_money"], 0.0035);

    // What has been claimed is remembered per user, so Ann still gets reward 11001.
    Login("ann@code");
    EXPECT_EQ(Claim(11001)["user_info"]["money"], 0.2);
}

TEST_F(CashServiceTest, ARedPacketWithdrawalNeedsTheBalanceAndIsCappedByTheLocalDay) {
    Login();
    // The row pays out 0.3 yuan but costs 0.4, that is 4000 points, so 3999 is one too few.
    m_pServices->Credit(m_nUserId, 3999);
    ExpectRefused(Withdraw(1, 201, 0.3f), 10000007);

    // Brings the balance to 12000, enough for exactly three withdrawals: 0.8 yuan is left after
    // the first and nothing after the third.
    m_pServices->Credit(m_nUserId, 8001);
    const Json paid = Withdraw(1, 201, 0.3f).at("data");
    EXPECT_EQ(paid["effect"], 1);
    EXPECT_EQ(paid["auto_pay"], 2);
    EXPECT_EQ(paid["user_info"]["money"], 0.8);
    EXPECT_EQ(paid["user_info"]["total_money"], 1.2);
    EXPECT_EQ(Withdraw(1, 201, 0.3f)["code"], 0);

    // The last second of the day. The 4000 points left would pay for the row, so only its cap of
    // two a day refuses it; one second later it is open again.
    m_nNow += kHour - 1;
    ExpectRefused(Withdraw(1, 201, 0.3f), 10000018);
    ++m_nNow;
    EXPECT_EQ(Withdraw(1, 201, 0.3f)["code"], 0);
    EXPECT_EQ(User().points, 0);

    const Json row = Post("/withdraw/list", {{"kind", 1}})["data"]["list"].at(0);
    EXPECT_EQ(row["day_count"], 1);
    EXPECT_EQ(row["total_count"], 3);
}

TEST_F(CashServiceTest, AStepIsBookedOnceLeavesTheCashAloneAndIsPaidAfterReview) {
    Login();
    // 100 points are 0.01 yuan, far below the 0.5 of the step, which shows that a step is not paid
    // from this balance.
    m_pServices->Credit(m_nUserId, 100);
    EXPECT_EQ(Post("/is/userwithdraw")["data"]["res"], 0);
    const Json first = Withdraw(2, 101, 0.5f);
    EXPECT_EQ(first["data"]["auto_pay"], 1);
    // A repeat gets the very same answer as the first request and adds no record.
    EXPECT_EQ(Withdraw(2, 101, 0.5f), first);
    EXPECT_EQ(User().points, 100);
    EXPECT_EQ(Post("/is/userwithdraw")["data"]["res"], 1);

    const auto records = [this](int kind) {
        return Post("/get/userwithdraw", {{"withdraw_conf", kind}})["data"]["GetUserWithdrawResp"];
    };
    // Kind 0 returns the records of both kinds, 1 those of the red-packet rows and 2 those of the
    // steps.
    ASSERT_EQ(records(0).size(), 1u);
    EXPECT_EQ(records(1), Json::array());
    EXPECT_EQ(records(2)[0]["withdraw_value"], 0.5);
    EXPECT_EQ(records(2)[0]["status"], 1);
    // From 23:00 to 11:00 the next day, when the record has moved from status 1 to 2 and carries a
    // payment time.
    m_nNow += 12 * kHour;
    EXPECT_EQ(records(2)[0]["status"], 2);
    EXPECT_EQ(records(2)[0]["payment_time"], "2024-10-05 11:00:00");
}

TEST_F(CashServiceTest, AWithdrawalMustBeAConfiguredRowAndGoToTheBoundWeChat) {
    Login("");
    // Enough for each amount tried below, so none of the refusals can come from the balance.
    m_pServices->Credit(m_nUserId, 100000);
    ExpectRefused(Withdraw(1, 201, 0.3f), 10000005);
    Login();
    ExpectRefused(Withdraw(1, 201, 0.3f, "local-ann"), 10000009);
    ExpectRefused(Withdraw(1, 201, 5.0f), 10000014);
    ExpectRefused(Withdraw(2, 201, 0.3f), 10000014);
    ExpectRefused(Withdraw(1, 201, -0.3f), 10000004);
    // Takes away the row that the earlier requests named, so the rows must be read from the config
    // in force at the time of the request.
    m_pServices->PatchConfig("SysControl", R"({"withdrawConf": {"type_withdraw": []}})");
    ExpectRefused(Withdraw(1, 201, 0.3f), 10000014);
    EXPECT_EQ(User().points, 100000);
    EXPECT_TRUE(m_pServices->Withdrawals(m_nUserId).empty());
}

TEST_F(CashServiceTest, AFreeAmountComesFromTheBalanceAndTheNewcomersOnlyOnce) {
    Login();
    m_pServices->Credit(m_nUserId, 10000);
    const auto withdraw = [this](int type, float yuan) {
        return Post("/set/userwithdraw", {{"wd_type", type}, {"withdraw_value", yuan}, {"openid", "local-player"}});
    };
    // Type 3 is the newcomer's withdrawal: the second one is refused although 0.7 yuan would cover
    // it.
    EXPECT_EQ(withdraw(3, 0.3f)["data"]["user_info"]["money"], 0.7);
    ExpectRefused(withdraw(3, 0.3f), 10000015);
    ExpectRefused(withdraw(1, 0.8f), 10000007);
    // Takes the balance to exactly zero. As a double, 0.7f is slightly below 0.7, so without
    // rounding a remainder could be left.
    EXPECT_EQ(withdraw(1, 0.7f)["data"]["user_info"]["money"], 0.0);
}

TEST_F(CashServiceTest, WhatAUserStoresSurvivesARestartAndUnknownKeysAreLeftOut) {
    Login();
    EXPECT_EQ(Store("gold", "1")["data"]["effect"], 1);
    Store("gold", "2");
    // The key has to be stored as plain text; if it ran as SQL, the value of gold read below would
    // be gone.
    Store("'; DROP TABLE user_data; --", "矿");
    Post("/set/useractivity", {{"level", 3}, {"days", 1}});
    Post("/set/useractivity", {{"level", 3}, {"days", 2}});
    // The money in this request is ignored, as the 0 points at the end show. The next update names
    // another field and must leave did as it is.
    Post("/update/userinfo", {{"did", "d-1"}, {"money", 99.0}});
    Post("/update/userinfo", {{"af_status", "Organic"}});
    Relaunch();

    EXPECT_EQ(Post("/get/userdata", {{"key", {"never", "gold"}}})["data"]["data"].dump(),
              R"([{"data_k":"gold","data_v":"2"}])");
    const Json signIns = Post("/get/useractivity")["data"];
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0]["days"], 2);
    EXPECT_EQ(User().did, "d-1");
    EXPECT_EQ(User().afStatus, "Organic");
    EXPECT_EQ(User().points, 0);
}

TEST_F(CashServiceTest, AResetClearsTheNamedKeysAndWithoutKeysDeletesTheUser) {
    const int oldId = Login()["ID"];
    Claim(11001);
    Claim(21001);
    Store("gold", "1");
    Store("map_level", "1005");
    Withdraw(2, 101, 0.5f);

    // The name money clears the cash and not the tickets: the 35 from reward 21001 stay, as does
    // the key that was not named.
    Post("/reset/user", {{"device_id", "phone"}, {"params", {"gold", "money"}}});
    EXPECT_EQ(m_pServices->UserData(oldId), (wire::Query{{"map_level", "1005"}}));
    EXPECT_EQ(User().points, 0);
    EXPECT_EQ(User().tickets, 35);

    EXPECT_EQ(Post("/reset/user", {{"device_id", "phone"}})["data"]["effect"], 1);
    // The fixture still sends the ID of the deleted user, which no longer exists for the service.
    ExpectRefused(Store("gold", "3"), 10000012);
    EXPECT_TRUE(m_pServices->UserData(oldId).empty());
    EXPECT_TRUE(m_pServices->Withdrawals(oldId).empty());
    // The same login now creates a new account with a new ID, and the rewards of the old one can
    // be claimed again.
    const Json reborn = Login();
    EXPECT_NE(reborn["ID"], oldId);
    EXPECT_EQ(reborn["total_money"], 0.0);
    EXPECT_EQ(Claim(11001)["user_info"]["money"], 0.2);
}

} // namespace
} // namespace qv
