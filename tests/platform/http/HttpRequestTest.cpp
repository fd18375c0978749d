/*
 * Sends requests through a scripted transport and checks what the callback is told and what goes
 * over the wire. Answers arrive in later frames, so each test runs frames before it looks.
 */
#include "platform/http/HttpRequest.h"

#include "core/text/Format.h"
#include "support/EngineTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class HttpRequestTest : public EngineTest {
protected:
    HttpRequest::Done Report() {
        return
            [this](bool ok, int code, const std::string& text) { m_pTrace.Add(Format("{0},{1},{2}", ok, code, text)); };
    }

    Trace m_pTrace;
};

TEST_F(HttpRequestTest, EachOutcomeIsReportedOnceInALaterFrameAndAnErrorHasNoText) {
    m_pTransport->Reply("/made", "body", 201);
    m_pTransport->Reply("/empty", "");
    m_pTransport->Reply("/missing", "not here", 404);
    m_pTransport->Hold("/slow");
    for (const std::string path : {"/slow", "/made", "/empty", "/missing", "/offline"})
        HttpRequest::Instance()->Get("http://host" + path, Report(), "", {}, 2);
    EXPECT_EQ(m_pTrace.Take(), "");

    RunFor(1);
    // Any 2xx code succeeds, even with an empty body. A 404 is reported as -2 without its text, an
    // unreachable host as -1. The held request is absent until its limit of 2 s passes, and then
    // also gives -1.
    EXPECT_EQ(m_pTrace.Take(), "True,201,body True,200, False,-2, False,-1,");
    RunFor(2);
    EXPECT_EQ(m_pTrace.Take(), "False,-1,");
}

TEST_F(HttpRequestTest, TheQueryAndTheHeadersAreSentOnlyWhenTheyHoldSomething) {
    HttpRequest::Instance()->Get("http://host/a", Report(), "", {{"app_id", ""}}, 5);
    // The query is appended as given: "%2b" is not encoded a second time.
    HttpRequest::Instance()->Get("http://host/b", Report(), "x=%2b", {}, 5);
    HttpRequest::Instance()->PostBody("http://host/c", Report(), "a+b", {{"Content-Type", "text/plain"}}, 5);
    // A line break in a value would begin another header, so the call throws and nothing is sent,
    // which leaves three calls below.
    EXPECT_ANY_THROW(HttpRequest::Instance()->Get("http://host/d", Report(), "", {{"a", "1\r\nb: 2"}}, 5));
    Step(3);

    const std::vector<WebCall> calls = m_pTransport->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].url, "http://host/a");
    EXPECT_TRUE(calls[0].headers.empty());
    EXPECT_EQ(calls[1].url, "http://host/b?x=%2b");
    EXPECT_EQ(calls[2].body, "a+b");
    EXPECT_EQ(calls[2].Header("Content-Type"), "text/plain");
}

} // namespace
} // namespace qv
