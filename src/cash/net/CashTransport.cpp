/*
 * Sends the cash server's requests encrypted and turns their outcomes into answers for the
 * callers. `Post` and `Get` supply only the body or the query; `Send` adds the address, the header
 * and the completion callback. The outcome comes back through `Receive`, which has `Decrypt` parse
 * the text and then lets the reader choose the answer. A transport failure skips both steps and
 * goes to `reader.fail`.
 */
#include "cash/net/CashTransport.h"

#include "core/host/ServerAddresses.h"
#include "core/log/Logger.h"
#include "data/cipher/AESEncrypt.h"
#include "platform/http/HttpRequest.h"
#include "settings/BuildSettings.h"

namespace qv {
namespace {

constexpr std::string_view PREFIX = "/en";
constexpr std::string_view IV = BuildSettings::kProtocolIv;

constexpr char kNoText[] = "[null]";
constexpr char kHidden[] = "[hidden]";

} // namespace

// An empty `line` means that the message has no such entry to write.
void CashReply::LogFailure(std::string_view line, std::string_view subject) const {
    if (!line.empty())
        Logger::LogErrorFormat(line, httpCode, loggedRaw, loggedJson, subject);
}

CashTransport::CashTransport() : APP_ID(BuildSettings::kApplicationId), KEY(BuildSettings::kProtocolKey) {}

/// `send` hands the request to the HTTP client.
void CashTransport::Send(const CashMessage& message, const CashReader& reader, auto&& send) const {
    // The message and the reader are captured by value, as the reply may arrive after the caller's
    // own are gone.
    const HttpRequest::Done done{this, [this, message, reader](bool ok, int code, const std::string& text) {
                                     Receive(message, reader, ok, code, text);
                                 }};
    const std::string url = Format("{0}{1}{2}", ServerAddresses::Instance().cash, PREFIX, message.path);
    try {
        send(url, done, HttpRequest::Headers{{"app_id", ToText(APP_ID)}});
    } catch (const std::exception& error) {
        // Takes the path of a failed reply, so `Receive` logs it and calls `reader.fail`.
        // Encryption runs inside `send`, so its errors end here too.
        done(false, kNotSent, {});
        Logger::LogException(error);
    }
}

void CashTransport::Post(const CashMessage& message, const CashBody& body, const CashReader& reader,
                         int timeout) const {
    if (!message.requestLine.empty())
        Logger::LogFormat(message.requestLine, body.Text());
    Send(message, reader, [&](const std::string& url, const auto& done, const auto& headers) {
        HttpRequest::Instance()->PostBody(url, done, Encrypt(body.Text()), headers, timeout);
    });
}

void CashTransport::Get(const CashMessage& message, std::string_view args, const CashReader& reader) const {
    Send(message, reader, [&](const std::string& url, const auto& done, const auto& headers) {
        // Base64 can hold '+', '/' and '=', which mean other things in a query, hence the
        // escaping: '+' becomes %2b.
        const std::string query = args.empty() ? "" : "en=" + Url::Escape(Encrypt(args), EHexCase::Lower);
        HttpRequest::Instance()->Get(url, done, query, headers, kTimeoutSeconds);
    });
}

std::string CashTransport::Encrypt(std::string_view text) const {
    return AESEncrypt::EncryptBase64(text, KEY, IV);
}

void CashTransport::Decrypt(const CashMessage& message, const std::string& text, CashReply& reply) const {
    const std::string json = AESEncrypt::DecryptBase64(text, KEY, IV);
    // Logging first keeps the text on record even if `Parse` raises. A message with a secret
    // member must wait, since the member is removed from the parsed form.
    const bool early = message.logsBeforeReading && message.secretMember.empty();
    if (early)
        Logger::LogFormat(message.replyLine, json);
    reply.root = JsonView::Parse(json);
    reply.loggedJson = message.secretMember.empty() ? json : reply.root.Without(message.secretMember).TextForm();
    if (!early)
        Logger::LogFormat(message.replyLine, reply.loggedJson);
}

void CashTransport::Receive(const CashMessage& message, const CashReader& reader, bool ok, int code,
                            const std::string& text) const {
    CashReply reply;
    reply.httpCode = code;
    reply.loggedRaw = !ok ? kNoText : message.secretMember.empty() ? text : kHidden;
    if (!message.arrivalLine.empty())
        Logger::LogFormat(message.arrivalLine, ok, code, reply.loggedRaw);
    if (!ok) {
        reply.LogFailure(message.transportFailureLine, reader.subject);
        Logger::Guard(reader.fail);
        return;
    }

    // Stays empty when decrypting, parsing or reading raises, which then counts like a reader that
    // gives no answer.
    Action answer;
    Logger::Guard([&] {
        Decrypt(message, text, reply);
        answer = reader.read(reply);
        if (!answer)
            reply.LogFailure(message.replyFailureLine, reader.subject);
    });
    if (!answer && !message.dropsBadReplies)
        answer = reader.fail;
    Logger::Guard(answer);
}

} // namespace qv
