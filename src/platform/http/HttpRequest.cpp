/*
 * Turns each kind of request into a WebRequest and sends them all down one path: Start applies the
 * time-out and the headers, then SendRequest runs as a routine that waits for the answer and
 * reports it through done.
 */
#include "platform/http/HttpRequest.h"

#include "core/text/Format.h"
#include "engine/net/WebRequest.h"

namespace qv {

void HttpRequest::Get(std::string_view url, Done done, std::string_view args, const Headers& headers, int timeout) {
    // With url "a/b" and args "x=1" this asks for "a/b?x=1"; with empty args no question mark is
    // added.
    Start(WebRequest::Get(args.empty() ? std::string(url) : Format("{0}?{1}", url, args)), std::move(done), headers,
          timeout);
}

void HttpRequest::Post(std::string_view url, Done done, std::string_view body, const Headers& headers, int timeout) {
    Start(WebRequest::PostForm(std::string(url), body), std::move(done), headers, timeout);
}

void HttpRequest::Post(std::string_view url, Done done, const Url::Fields& fileds, const Headers& headers,
                       int timeout) {
    Start(WebRequest::PostForm(std::string(url), fileds), std::move(done), headers, timeout);
}

void HttpRequest::PostBody(std::string_view url, Done done, std::string body, const Headers& headers, int timeout) {
    Start(WebRequest::Post(std::string(url), std::move(body), "application/json; charset=utf-8"), std::move(done),
          headers, timeout);
}

void HttpRequest::Start(std::shared_ptr<WebRequest> req, Done done, const Headers& headers, int timeout) {
    req->SetTimeout(timeout);
    for (const auto& [name, value] : headers) {
        if (!value.empty())
            req->SetHeader(name, value);
    }
    StartRoutine(SendRequest(std::move(req), std::move(done)));
}

// Both parameters are taken by value because the routine outlives its caller; references would
// dangle after the co_yield.
Routine HttpRequest::SendRequest(std::shared_ptr<WebRequest> req, Done done) {
    req->Send();
    co_yield req;

    // On failure the real status and body are dropped: a 404 reaches the caller as kHttpError with
    // an empty text.
    if (req->IsNetworkError())
        done(false, kNetworkError, {});
    else if (req->IsHttpError())
        done(false, kHttpError, {});
    else
        done(true, req->Status(), req->Body());
}

} // namespace qv
