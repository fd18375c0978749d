/*
 * Checks the WeChat sign-in calls, namely the token exchange, the refresh and the profile, against
 * replies set for each path. The platform object keeps its values between calls, and the tests use
 * this: a good exchange comes first, and later replies must leave its values alone or replace just
 * what they contain.
 */
#include "platform/native/WxPlatform.h"

#include "core/host/ServerAddresses.h"
#include "core/text/Format.h"
#include "support/host/EventRecorder.h"
#include "support/host/HostTest.h"

namespace qv {
namespace {

class WxPlatformTest : public HostTest {
protected:
    WxPlatformTest() { ServerAddresses::Instance().weChat = "https://wechat.example"; }

    WxPlatform::Done Note() {
        return [this](bool ok) { m_pAnswers.Add(ToText(ok)); };
    }

    /// The answers to an exchange that gets this reply.
    std::string Exchange(std::string reply) {
        m_pTransport->Reply("/sns/oauth2/access_token", std::move(reply));
        m_pWeChat.GetAccessToken("code", Note());
        return Answers();
    }

    std::string Answers() {
        // Replies come in a later frame, so a few are run before the answers are taken.
        Step(3);
        return m_pAnswers.Take();
    }

    WxPlatform& m_pWeChat = WxPlatform::Instance();
    Trace m_pAnswers;
};

TEST_F(WxPlatformTest, OnlyAnAnswerWithATokenAndAnOpenidCountsAndOthersChangeNothing) {
    EXPECT_EQ(Exchange(R"({"errcode":0,"access_token":"t","openid":"o","unionid":"u","expires_in":3600})"), "True");
    // Each reply breaks one rule: both texts must be present and not empty, errcode must be the
    // number 0 if it is given, and the JSON must be complete and an object. The text "0" is
    // refused as an errcode.
    for (const char* reply :
         {"{}", "[]", R"({"access_token":"x"})", R"({"access_token":"","openid":"x"})",
          R"({"access_token":null,"openid":"x"})", R"({"errcode":40029,"access_token":"x","openid":"x"})",
          R"({"errcode":"0","access_token":"x","openid":"x"})", R"({"access_token":"x)"}) {
        EXPECT_EQ(Exchange(reply), "False") << reply;
    }
    m_pLog.TakeProblems();
    EXPECT_EQ(Format("{0} {1} {2}", m_pWeChat.accessToken(), m_pWeChat.openid(), m_pWeChat.expiresIn()), "t o 3600");

    // A lifetime given as text is not read, so 7200 is used instead of 60. The absent unionid
    // keeps its earlier "u".
    EXPECT_EQ(Exchange(R"({"access_token":"t2","openid":"o","expires_in":"60"})"), "True");
    EXPECT_EQ(Format("{0} {1} {2}", m_pWeChat.accessToken(), m_pWeChat.unionid(), m_pWeChat.expiresIn()), "t2 u 7200");
}

TEST_F(WxPlatformTest, ARefreshNeedsATokenAndKeepsWhatItsAnswerLeavesOut) {
    m_pWeChat.RefreshToken(Note());
    // Taken without a frame: with no token the refusal comes within the call, and no request goes
    // out.
    EXPECT_EQ(m_pAnswers.Take(), "False");
    EXPECT_TRUE(m_pTransport->Calls().empty());

    m_pWeChat.APPID = "app";
    // The characters +, / and = have a meaning of their own in a query, so the URL below must
    // carry them as %2B, %2F and %3D.
    Exchange(R"({"access_token":"t","openid":"o","refresh_token":"r+/="})");
    m_pTransport->Reply("/sns/oauth2/refresh_token", R"({"access_token":"fresh"})");
    m_pWeChat.RefreshToken(Note());
    EXPECT_EQ(Answers(), "True");
    EXPECT_EQ(m_pTransport->Calls().back().url, "https://wechat.example/sns/oauth2/refresh_token?appid=app"
                                                "&grant_type=refresh_token&refresh_token=r%2B%2F%3D");
    // "fresh" is the new token and "o" the openid of the first exchange, which the refresh did not
    // mention.
    EXPECT_EQ(m_pWeChat.accessToken() + m_pWeChat.openid(), "fresho");
}

TEST_F(WxPlatformTest, AFailedProfileRequestCanBeRepeatedAndEachMemberHasItsField) {
    // No reply is set yet, so this fails; the failure must not block the second request.
    m_pWeChat.RequestUserInfo(Note());
    EXPECT_EQ(Answers(), "False");

    m_pTransport->Reply("/sns/userinfo", R"({"openid":"a","nickname":"b","sex":2,"province":"c","city":null,
                                             "country":"d","headimgurl":"e","unionid":"f"})");
    m_pWeChat.RequestUserInfo(Note());
    EXPECT_EQ(Answers(), "True");
    const auto& [openid, nickname, sex, province, city, country, picture, unionid] = m_pWeChat.userInfo();
    // Every field has its own letter, so a swapped pair changes the text. The null city adds
    // nothing between c and d.
    EXPECT_EQ(openid + nickname + ToText(sex) + province + city + country + picture + unionid, "ab2cdef");
}

} // namespace
} // namespace qv
