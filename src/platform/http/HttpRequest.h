#pragma once

#include "core/host/ComponentSingleton.h"
#include "engine/net/Url.h"
#include "engine/net/WebTransport.h"

namespace qv {

class WebRequest;

/// The game's one HTTP client. It knows nothing of ciphers, JSON or retries, and logs nothing.
///
/// Every operation returns at once and calls `done` once, on the main thread, in a later frame. Time-outs are seconds.
/// A header with an empty value is left out; one that is not well formed raises, and then nothing is sent.
class HttpRequest final : public ComponentSingleton<HttpRequest> {
public:
    /// No connection, the time-out passed, or the answer broke off.
    static constexpr int kNetworkError = -1;
    /// A status of 400 or above.
    static constexpr int kHttpError = -2;

    /// The status and the body when `ok`; otherwise one of the two errors, and no text.
    using Done = Delegate<void(bool ok, int code, const std::string& text)>;
    using Headers = std::vector<WebHeader>;

    /// `args` is the query, already escaped.
    void Get(std::string_view url, Done done, std::string_view args, const Headers& headers, int timeout);
    /// These two post as a browser posts a form.
    void Post(std::string_view url, Done done, std::string_view body, const Headers& headers, int timeout);
    void Post(std::string_view url, Done done, const Url::Fields& fileds, const Headers& headers, int timeout);
    /// Posts the bytes as they stand, declared as JSON.
    void PostBody(std::string_view url, Done done, std::string body, const Headers& headers, int timeout);

private:
    void Start(std::shared_ptr<WebRequest> req, Done done, const Headers& headers, int timeout);
    static Routine SendRequest(std::shared_ptr<WebRequest> req, Done done);
};

} // namespace qv
