/*
 * Tests when and in what order requests complete, with a scripted transport in place of the
 * network. Send gives each request a callback that appends the body, or "!" for a network error,
 * to one string, which so records the order of completions. Replies wait for a frame, so the tests
 * step and then compare the string.
 */
#include "engine/net/WebRequest.h"

#include "support/EngineTest.h"

namespace qv {
namespace {

class WebRequestTest : public EngineTest {
protected:
    /// Sends a request that nobody holds, and notes its completion.
    void Send(const std::string& url, int timeoutSeconds = 0) {
        const auto request = WebRequest::Get(url);
        request->SetTimeout(timeoutSeconds);
        request->completed = [this](WebRequest& done) { m_strSeen += done.IsNetworkError() ? "!" : done.Body(); };
        request->Send();
    }

    std::string m_strSeen;
};

TEST_F(WebRequestTest, RepliesOfOneFrameComeOnceAndInTheOrderOfSending) {
    m_pTransport->Hold("");
    Send("http://host/slow", 5);
    Send("http://host/a");
    Send("http://host/b");
    // Answered in the reverse order of sending, yet "a" must complete first.
    m_pTransport->Release("/b", "b");
    m_pTransport->Release("/a", "a");
    EXPECT_EQ(m_strSeen, "");
    // Requests with a reply count as in flight until a frame delivers it.
    EXPECT_EQ(Web::InFlight(), 3);

    Step();
    EXPECT_EQ(m_strSeen, "ab");
    EXPECT_EQ(Web::InFlight(), 1);
    // Takes the slow request past its limit of 5 seconds, which ends it with "!".
    RunFor(6);
    EXPECT_EQ(m_strSeen, "ab!");
}

TEST_F(WebRequestTest, ACompletionMayFailOrSendAgainWithoutDisturbingTheOthers) {
    m_pTransport->Reply("/other", "other ");
    m_pTransport->Reply("/again", "again");
    const auto first = WebRequest::Get("http://host/first");
    // The request sent from in here completes one frame later. The second Send of the finished one
    // fails, and /other must still get its reply.
    first->completed = [this](WebRequest& done) {
        Send("http://host/again");
        done.Send();
    };
    first->Send();
    Send("http://host/other");

    Step();
    EXPECT_EQ(m_strSeen, "other ");
    EXPECT_TRUE(m_pLog.TakeProblem("sent only once"));
    Step();
    EXPECT_EQ(m_strSeen, "other again");
}

TEST_F(WebRequestTest, AReplyAfterTheEnginesEndReachesNobody) {
    m_pTransport->Hold("");
    Send("http://host/");
    // Ends the engine that sent the request and starts another before the reply comes.
    Boot();
    m_pTransport->Release("", "late");
    Step();
    EXPECT_EQ(m_strSeen, "");
}

TEST_F(WebRequestTest, OtherSchemesAndSmuggledHeadersNeverReachTheTransport) {
    for (const char* url : {"file:///etc/passwd", "/config.json", "host:80/path", "http://host/\r\nX: 1"})
        Send(url);
    Step();
    EXPECT_EQ(m_strSeen, "!!!!");
    EXPECT_TRUE(m_pTransport->Calls().empty());

    // Line breaks in value or name, a colon in the name, and an empty name.
    const WebHeader headers[] = {{"a", "1\r\nb: 2"}, {"a", "1\n"}, {"a\r\nb", "1"}, {"a: b", "1"}, {"", "1"}};
    for (const auto& [name, value] : headers)
        EXPECT_THROW(WebRequest::Get("http://host/")->SetHeader(name, value), std::invalid_argument) << name;
}

TEST(UrlTest, EscapesInEitherCaseAndReadsBack) {
    EXPECT_EQ(Url::Escape("Az09-._~ +/=金"), "Az09-._~%20%2B%2F%3D%E9%87%91");
    // The choice of case applies to the hex digits; the text "AB" keeps its own.
    EXPECT_EQ(Url::Query({{"en", "AB+/="}, {"a&b", ""}}, EHexCase::Lower), "en=AB%2b%2f%3d&a%26b=");
    // A plus becomes a space, while sequences without two hex digits, such as "%zz" or a cut-off
    // "%4", stay as they are.
    EXPECT_EQ(Url::Unescape("%e9%87%91+%2B%zz%-1%4"), "金 +%zz%-1%4");
}

} // namespace
} // namespace qv
