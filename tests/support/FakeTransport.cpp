/*
 * Answers web calls from scripted rules. `Start` records a call and asks the first rule that fits;
 * a reply is delivered at once, and without one the call waits in `m_pHeld` until `Release`
 * answers it or `Poll` finds it too old.
 */
#include "support/FakeTransport.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

const WebReply kOffline{.networkError = "Offline"};

bool Fits(const WebCall& call, std::string_view urlPart) {
    // An empty `urlPart` fits any URL, which is how `Calls` without an argument returns the whole
    // record.
    return call.url.find(urlPart) != std::string::npos;
}

} // namespace

void FakeTransport::Handle(std::string urlPart, Handler handler) {
    // Rules are searched from the front, so inserting there lets a newer rule override an older
    // one.
    m_pRules.insert(m_pRules.begin(), {std::move(urlPart), std::move(handler)});
}

void FakeTransport::Reply(std::string urlPart, std::string body, int status) {
    Handle(std::move(urlPart), [reply = WebReply{status, std::move(body)}](const WebCall&) { return reply; });
}

void FakeTransport::Fail(std::string urlPart) {
    Handle(std::move(urlPart), [](const WebCall&) { return kOffline; });
}

void FakeTransport::Hold(std::string urlPart) {
    Handle(std::move(urlPart), [](const WebCall&) { return std::nullopt; });
}

void FakeTransport::Release(std::string_view urlPart, std::string body, int status) {
    // Held calls are appended at the end, so the first match is the oldest.
    const auto held = std::ranges::find_if(m_pHeld, [&](const Held& other) { return Fits(other.call, urlPart); });
    if (held == m_pHeld.end())
        throw std::logic_error("no held call fits " + std::string(urlPart));
    held->answer({status, std::move(body)});
    m_pHeld.erase(held);
}

std::vector<WebCall> FakeTransport::Calls(std::string_view urlPart) const {
    std::vector<WebCall> calls = m_pCalls;
    std::erase_if(calls, [&](const WebCall& call) { return !Fits(call, urlPart); });
    return calls;
}

void FakeTransport::Start(const WebCall& call, Answer answer) {
    m_pCalls.push_back(call);
    const auto rule = std::ranges::find_if(m_pRules, [&](const Rule& other) { return Fits(call, other.urlPart); });
    // No fitting rule means offline, whereas a rule that returns no value holds the call. An
    // immediate answer runs before `Start` returns.
    if (const std::optional<WebReply> reply = rule == m_pRules.end() ? kOffline : rule->handler(call))
        answer(*reply);
    else
        m_pHeld.push_back({call, std::move(answer), Time::Clock().ElapsedSeconds()});
}

void FakeTransport::Poll() {
    std::erase_if(m_pHeld, [](const Held& held) {
        const int limit = held.call.timeoutSeconds;
        // A limit of 0 or less never expires. A call held at second 5 with a limit of 10 times out
        // at the first poll from second 15 on.
        const bool late = limit > 0 && Time::Clock().ElapsedSeconds() - held.startSeconds >= limit;
        if (late)
            held.answer({.networkError = "Timed out"});
        return late;
    });
}

} // namespace qv
