#pragma once

#include "engine/net/WebTransport.h"

#include <optional>

namespace qv {

/// A network that answers by script and records every call. A rule fits the calls whose URL holds its text, and the
/// newest rule wins. A call that no rule fits fails as if the device were offline.
class FakeTransport final : public IWebTransport {
public:
    /// Giving no reply holds the call until `Release`, or until its time-out has passed on the engine's clock.
    using Handler = Delegate<std::optional<WebReply>(const WebCall&)>;

    void Handle(std::string urlPart, Handler handler);
    void Reply(std::string urlPart, std::string body, int status = 200);
    void Fail(std::string urlPart);
    void Hold(std::string urlPart);
    /// Answers the oldest held call that fits. Raises when there is none.
    void Release(std::string_view urlPart, std::string body, int status = 200);

    /// The calls so far that fit, oldest first.
    std::vector<WebCall> Calls(std::string_view urlPart = {}) const;
    /// Drops the record of the calls so far, for a host that outlives many runs.
    void ForgetCalls() { m_pCalls.clear(); }

    void Start(const WebCall& call, Answer answer) override;
    void Poll() override;
    bool Wait() override { return false; }

private:
    struct Rule {
        std::string urlPart;
        Handler handler;
    };

    struct Held {
        WebCall call;
        Answer answer;
        double startSeconds;
    };

    std::vector<Rule> m_pRules;
    std::vector<WebCall> m_pCalls;
    std::vector<Held> m_pHeld;
};

} // namespace qv
