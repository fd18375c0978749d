#pragma once

#include "engine/base/Delegate.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct WebHeader {
    std::string name;
    std::string value;
};

enum class EWebMethod { Get, Post };

/// What a request sends.
struct WebCall {
    EWebMethod method = EWebMethod::Get;
    std::string url;
    std::vector<WebHeader> headers;
    std::string body;
    /// For the whole exchange, in real time; 0 or less is no limit.
    int timeoutSeconds = 0;

    /// The value of that header, whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// What came back.
struct WebReply {
    int status = 0;
    std::string body;
    /// Why no whole answer arrived; empty when one did. It never holds the URL, so it may be logged.
    std::string networkError;
};

/// Carries calls to servers. Main thread only.
class IWebTransport {
public:
    using Answer = Delegate<void(WebReply)>;

    virtual ~IWebTransport() = default;

    /// Returns at once. `answer` is called once, from here or from a later `Poll`.
    virtual void Start(const WebCall& call, Answer answer) = 0;
    /// Moves the calls on without blocking.
    virtual void Poll() = 0;
    /// Blocks until another `Poll` is worth making. False when waiting would bring nothing.
    virtual bool Wait() = 0;
};

} // namespace qv
