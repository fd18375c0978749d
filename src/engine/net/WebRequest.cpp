#include "engine/net/WebRequest.h"

#include "engine/base/Ascii.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace qv {
namespace {

constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

struct Flight {
    std::shared_ptr<WebRequest> request;
    std::optional<WebReply> reply;
};

struct Traffic {
    IWebTransport& Transport() {
        if (!transport)
            transport = MakeCurlTransport();
        return *transport;
    }

    std::shared_ptr<IWebTransport> transport;
    std::vector<std::shared_ptr<Flight>> flights; ///< In the order of sending.
};

bool IsTokenLetter(char letter) {
    return IsAsciiAlphanumeric(letter) || std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest({.url = std::move(url)}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    std::shared_ptr<WebRequest> request(
        new WebRequest({.method = EWebMethod::Post, .url = std::move(url), .body = std::move(body)}));
    request->SetHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, std::string_view text) {
    return Post(std::move(url), Url::Escape(text), kFormType);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Url::Fields& fields) {
    return Post(std::move(url), Url::Query(fields), kFormType);
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty() || !std::ranges::all_of(name, IsTokenLetter) || std::ranges::any_of(value, IsAsciiControl))
        throw std::invalid_argument("a request header holds a character that is not allowed");
    std::erase_if(m_pCall.headers, [&](const WebHeader& old) { return AsciiLower(old.name) == AsciiLower(name); });
    m_pCall.headers.push_back({std::string(name), std::string(value)});
}

void WebRequest::Send() {
    if (std::exchange(m_bSent, true))
        throw std::logic_error("a web request is sent only once");

    Traffic& traffic = Static<Traffic>();
    const auto flight = std::make_shared<Flight>(Flight{shared_from_this()});
    if (const std::string scheme = Url::Scheme(m_pCall.url); scheme != "http" && scheme != "https") {
        flight->reply = {.networkError = "Not an http or https address"};
    } else {
        // Held weakly, since an injected transport may outlive the engine.
        traffic.Transport().Start(m_pCall, [weak = std::weak_ptr(flight)](WebReply reply) {
            if (const std::shared_ptr<Flight> waiting = weak.lock())
                waiting->reply = std::move(reply);
        });
    }
    traffic.flights.push_back(flight);
}

void Web::SetTransport(std::shared_ptr<IWebTransport> transport) {
    Static<Traffic>().transport = std::move(transport);
}

int Web::InFlight() {
    return static_cast<int>(Static<Traffic>().flights.size());
}

void Web::WaitForReplies() {
    Traffic& traffic = Static<Traffic>();
    const auto waiting = [&] {
        return std::ranges::any_of(traffic.flights, [](const auto& flight) { return !flight->reply; });
    };
    while (waiting()) {
        traffic.Transport().Poll();
        if (waiting() && !traffic.Transport().Wait())
            return;
    }
}

void Web::CollectReplies() {
    if (Traffic& traffic = Static<Traffic>(); !traffic.flights.empty())
        traffic.Transport().Poll();
}

void Web::DeliverReplies() {
    Traffic& traffic = Static<Traffic>();
    if (traffic.flights.empty())
        return;
    traffic.Transport().Poll();

    // They leave the list first: what a completion sends waits for a later frame.
    std::vector<std::shared_ptr<Flight>> landed;
    for (std::shared_ptr<Flight>& flight : traffic.flights) {
        if (flight->reply)
            landed.push_back(std::move(flight));
    }
    std::erase(traffic.flights, nullptr);

    for (const std::shared_ptr<Flight>& flight : landed) {
        WebRequest& request = *flight->request;
        request.m_pReply = std::move(*flight->reply);
        request.m_bDone = true;
        Guarded([&] { request.completed.Take()(request); });
    }
}

} // namespace qv
