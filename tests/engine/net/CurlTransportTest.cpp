/*
 * Sends requests through the curl transport to servers on loopback ports inside the test process.
 * The fixture registers routes that echo, redirect, overflow, stall or signal, and then starts
 * serving them. Exchange takes one request from sending to completion: it waits for the reply and
 * then runs a frame, which hands the reply over. The tests about timing send by themselves and
 * watch a flag or a bare listening socket, to tell what happens within a frame from what happens
 * between frames.
 */
#include "engine/net/CurlTransport.h"

#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {
namespace {

/// Runs a server on a free loopback port while it lives.
class Serving {
public:
    // The members are set up in the order of their declaration, so the port is bound before the
    // thread starts to listen on it. A keep-alive count of 1 gives each connection a single
    // request.
    explicit Serving(httplib::Server& server)
        : m_pServer(server), m_nPort(server.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1")),
          m_pThread([&server] { server.listen_after_bind(); }) {
        // A failed bind gives no positive port, and such a server would never run, so the wait is
        // skipped.
        while (m_nPort > 0 && !server.is_running())
            std::this_thread::yield();
    }
    // The thread's function ignores stop tokens, so the server has to be stopped here, before the
    // jthread member joins on its own destruction.
    ~Serving() { m_pServer.stop(); }

    std::string Address(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, m_nPort, path);
    }

private:
    httplib::Server& m_pServer;
    int m_nPort;
    std::jthread m_pThread;
};

/// A loopback port that takes connections and never reads them, so that a test sees when a connection is made.
class Listener {
public:
    Listener() {
        // Port 0 lets the system choose a free one; getsockname below writes the choice back into
        // the same structure.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* const any = reinterpret_cast<sockaddr*>(&address);
        if (m_nSocket < 0 || bind(m_nSocket, any, size) != 0 || listen(m_nSocket, 4) != 0 ||
            getsockname(m_nSocket, any, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        m_nPort = ntohs(address.sin_port);
    }
    // The object owns its descriptor, and a copy would close it a second time.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { close(m_nSocket); }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/", m_nPort); }
    /// Whether a connection is waiting to be taken, or comes within that many seconds.
    bool AwaitConnection(int seconds) const {
        pollfd waiting{.fd = m_nSocket, .events = POLLIN, .revents = 0};
        // The system finishes the handshake without an accept, and a queued connection makes the
        // socket readable. A timeout gives 0 and a failure -1, and both count as no connection.
        return poll(&waiting, 1, seconds * 1000) == 1;
    }

private:
    int m_nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_nPort = 0;
};

/// Gives a server a certificate that is right in every way but that it signs itself.
bool UseSelfSignedCertificate(SSL_CTX& context) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Points into the certificate, which keeps ownership, so it is not freed separately.
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    // The first -1 has the length measured up to the terminating zero, the second appends the
    // entry at the end.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes after all fields are set, since the signature covers them. The context takes
    // its own references to certificate and key, so both pointers may let go on return.
    return X509_sign(certificate.get(), key.get(), EVP_sha256()) &&
           SSL_CTX_use_certificate(&context, certificate.get()) && SSL_CTX_use_PrivateKey(&context, key.get());
}

class CurlTransportTest : public EngineTest {
protected:
    CurlTransportTest() {
        Boot(EngineOptions());
        // Answers "method target|content type|app_id|body". A header that was not sent leaves its
        // field empty, so a bare GET ends in "|||".
        const auto echo = [](const httplib::Request& in, httplib::Response& out) {
            out.body = fmt::format("{} {}|{}|{}|{}", in.method, in.target, in.get_header_value("Content-Type"),
                                   in.get_header_value("app_id"), in.body);
        };
        m_pServer.Get("/echo", echo).Post("/echo", echo);
        m_pServer.Get("/go", [](const auto& in, auto& out) { out.set_redirect(in.get_param_value("to")); });
        m_pServer.Get("/loop", [](const auto&, auto& out) { out.set_redirect("/loop"); });
        // One byte above the limit, the smallest body that must be refused.
        m_pServer.Get("/huge", [](const auto&, auto& out) { out.body.assign(kMaxWebBodyBytes + 1, 'x'); });
        // Holds a server thread until the fixture's destructor sets the flag; once it is set, the
        // wait returns at once.
        m_pServer.Get("/silent", [this](const auto&, auto&) { m_pEnded.wait(false); });
        m_pServer.Get("/noted", [this](const auto&, auto& out) {
            out.body = "noted";
            // Set while the reply is still in the handler, so the flag proves that the request
            // arrived, not that its answer left.
            m_pNoted.test_and_set();
        });
        // Comes last, because the server's thread reads the routes from here on.
        m_pServing.emplace(m_pServer);
    }

    ~CurlTransportTest() override {
        // Frees the handlers of /silent before the members go. Otherwise stopping the server would
        // wait for them without end.
        m_pEnded.test_and_set();
        m_pEnded.notify_all();
    }

    // The reply alone does not complete the request; that takes the frame after it. The limit of
    // 60 seconds turns a hang into a failure.
    std::shared_ptr<WebRequest> Exchange(std::shared_ptr<WebRequest> request) {
        request->SetTimeout(60);
        request->Send();
        Web::WaitForReplies();
        Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    std::string Address(std::string_view path) const { return m_pServing->Address(path); }
    std::shared_ptr<WebRequest> Get(std::string_view path) { return Exchange(WebRequest::Get(Address(path))); }

    std::atomic_flag m_pEnded;
    std::atomic_flag m_pNoted;
    httplib::Server m_pServer;
    // Declared last and so destroyed first: the server's thread is gone before the flags and the
    // server that it uses.
    std::optional<Serving> m_pServing;
};

TEST_F(CurlTransportTest, SendsMethodsHeadersAndBodiesAsGiven) {
    // The lower-case "%2b" must arrive unchanged, which shows that the address is not decoded and
    // encoded again.
    EXPECT_EQ(Get("/echo?en=a%2bb")->Body(), "GET /echo?en=a%2bb|||");

    // Three bytes, a zero and three bytes. The explicit length keeps the zero from ending the
    // string.
    const std::string bytes("金\0子", 7);
    const auto post = WebRequest::Post(Address("/echo"), bytes, "text/plain");
    // Differs from the header that Post sets in case alone, and must replace it.
    post->SetHeader("content-type", "application/json");
    post->SetHeader("app_id", "62");
    EXPECT_EQ(Exchange(post)->Body(), "POST /echo|application/json|62|" + bytes);
    EXPECT_EQ(post->Status(), 200);

    EXPECT_EQ(Exchange(WebRequest::Post(Address("/echo"), "", "text/plain"))->Body(), "POST /echo|text/plain||");
    // The "&" inside the value becomes "%26", while the one between the fields stays.
    EXPECT_EQ(Exchange(WebRequest::PostForm(Address("/echo"), Url::Fields{{"a", "1&2"}, {"b", "3"}}))->Body(),
              "POST /echo|application/x-www-form-urlencoded||a=1%262&b=3");
}

TEST_F(CurlTransportTest, TellsHttpErrorsFromNetworkErrors) {
    const auto missing = Get("/missing");
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->Status(), 404);

    // A body over the limit, a redirect without end and a port where nothing is expected to
    // listen. None of them yields a usable reply, so none counts as an HTTP error.
    for (const std::string& url :
         {Address("/huge"), Address("/loop"), std::string("http://127.0.0.1:1/?token=secret")}) {
        const auto request = Exchange(WebRequest::Get(url));
        EXPECT_TRUE(request->IsNetworkError()) << url;
        EXPECT_FALSE(request->IsHttpError()) << url;
        // Nothing of the oversized body is handed over, not even the part within the limit.
        EXPECT_EQ(request->Body().size(), 0u) << url;
        // The host is part of all three addresses, so finding it would mean that an address had
        // leaked into the error or the log.
        EXPECT_EQ((request->Error() + m_pLog.Everything()).find("127.0.0.1"), std::string::npos);
    }
}

TEST_F(CurlTransportTest, FollowsRedirectsOnlyToTheWeb) {
    EXPECT_EQ(Get("/go?to=/echo")->Body(), "GET /echo|||");
    // The exact text matters: a refused connection to port 1 would fail too, but for another
    // reason than the scheme.
    for (const char* path : {"/go?to=file:///etc/passwd", "/go?to=ftp://127.0.0.1:1/"})
        EXPECT_EQ(Get(path)->Error(), "Unsupported protocol") << path;
}

TEST_F(CurlTransportTest, LoopbackIsNeverProxied) {
    // The proxy leads to a dead port and the exceptions do not name loopback, so a status of 200
    // means that the request went directly.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable exceptions("no_proxy", "elsewhere.example");
    EXPECT_EQ(Get("/echo")->Status(), 200);
}

TEST_F(CurlTransportTest, AnUntrustedCertificateFails) {
    httplib::SSLServer server(UseSelfSignedCertificate);
    const Serving serving(server);
    const auto request = Exchange(WebRequest::Get(serving.Address("/", "https")));
    EXPECT_TRUE(request->IsNetworkError());
    // A failed connection would be a network error as well, so the text has to name the
    // certificate.
    EXPECT_NE(request->Error().find("peer certificate"), std::string::npos) << request->Error();
}

TEST_F(CurlTransportTest, ARequestMadeInAFrameLeavesInItAndIsCompletedByTheNext) {
    struct Sender : Component {
        void OnFrame() override {
            if (request)
                std::exchange(request, nullptr)->Send();
        }
        std::shared_ptr<WebRequest> request;
    };
    const auto request = WebRequest::Get(Address("/noted"));
    SceneObject::Create("Sender")->Add<Sender>()->request = request;

    Step();
    // No frame runs until the server has the request, and has had time enough to answer it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No frame runs in this loop, so the request has to leave without help from one. The deadline
    // keeps a failure from hanging the test.
    while (!m_pNoted.test() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(m_pNoted.test());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Body(), "noted");
}

TEST_F(CurlTransportTest, ARequestIsOnItsWayBeforeTheFrameThatMadeItEnds) {
    struct Sender : Component {
        void OnFrame() override {
            if (!listener)
                return;
            // Nobody here keeps the request, so it has to stay alive by itself while it is under
            // way.
            WebRequest::Get(listener->Address())->Send();
            // The frame goes no further until the server's port has the connection, or has long gone without it.
            connectedInFrame = std::exchange(listener, nullptr)->AwaitConnection(10);
        }
        // Not owned. Null also means that the request has been sent or is not wanted yet.
        const Listener* listener = nullptr;
        bool connectedInFrame = false;
    };
    const Listener listener;
    const Handle<Sender> sender = SceneObject::Create("Sender")->Add<Sender>();
    sender->listener = &listener;

    Step();
    EXPECT_TRUE(sender->connectedInFrame);
}

TEST_F(CurlTransportTest, ASilentServerTimesOutWhileFramesAndOtherRequestsGoOn) {
    // It has no limit and must still be open at the end. It and the limited one each hold a server
    // thread while /echo is answered.
    const auto endless = WebRequest::Get(Address("/silent"));
    const auto limited = WebRequest::Get(Address("/silent"));
    const auto answered = WebRequest::Get(Address("/echo"));
    limited->SetTimeout(1);
    for (const auto& request : {endless, limited, answered})
        request->Send();

    ASSERT_TRUE(StepUntil(
        [&] {
            // Gives the one-second limit real time to pass between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return limited->IsDone() && answered->IsDone();
        },
        60));
    EXPECT_EQ(limited->Error(), "Timeout was reached");
    EXPECT_EQ(answered->Status(), 200);
    EXPECT_FALSE(endless->IsDone());
}

} // namespace
} // namespace qv
