#pragma once

#include "engine/base/AsyncOperation.h"
#include "engine/net/Url.h"
#include "engine/net/WebTransport.h"

#include <memory>

namespace qv {

/// One HTTP exchange: make it, set it up, send it, then wait for it in a routine (`co_yield request;`) or through
/// `completed`. It never blocks a frame, and is done at the start of a later one.
class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// Sends the bytes as they stand.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string_view contentType);
    /// Sends the text or the fields percent-encoded, as a browser sends a form.
    static std::shared_ptr<WebRequest> PostForm(std::string url, std::string_view text);
    static std::shared_ptr<WebRequest> PostForm(std::string url, const Url::Fields& fields);

    /// Replaces a header of that name. Raises `std::invalid_argument` for a name that is no HTTP token, or a value
    /// with a line break or another control character.
    void SetHeader(std::string_view name, std::string_view value);
    void SetTimeout(int seconds) { m_pCall.timeoutSeconds = seconds; }

    /// The request lives until it is done, whoever else holds it. Raises when it was sent before.
    void Send();

    bool IsDone() const override { return m_bDone; }
    /// No connection, the time-out passed, or the answer broke off.
    bool IsNetworkError() const { return !m_pReply.networkError.empty(); }
    /// The server answered with a status of 400 or above.
    bool IsHttpError() const { return m_pReply.status >= 400; }
    /// The network error in words that may be logged.
    const std::string& Error() const { return m_pReply.networkError; }
    int Status() const { return m_pReply.status; }
    const std::string& Body() const { return m_pReply.body; }

    Delegate<void(WebRequest&)> completed;

private:
    friend class Web;

    explicit WebRequest(WebCall call) : m_pCall(std::move(call)) {}

    WebCall m_pCall;
    WebReply m_pReply;
    bool m_bSent = false;
    bool m_bDone = false;
};

/// The requests in flight.
class Web {
public:
    /// None: the real network.
    static void SetTransport(std::shared_ptr<IWebTransport> transport);

    /// How many are sent and not yet done.
    static int InFlight();
    /// Blocks until all of them have their replies, so that the next frame completes them however fast the server is.
    static void WaitForReplies();
    /// Completes those that have their replies, in the order of their sending.
    static void DeliverReplies();
    /// Moves them on and takes in the replies that have come, but completes none: that waits for `DeliverReplies`.
    static void CollectReplies();
};

} // namespace qv
