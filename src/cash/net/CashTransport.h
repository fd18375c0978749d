#pragma once

#include "cash/net/CashMessages.h"
#include "core/host/Singleton.h"
#include "core/records/JsonView.h"
#include "engine/base/Delegate.h"

namespace qv {

/// The JSON object of a request, its members in the order of their adding.
class CashBody {
public:
    template <class T>
    CashBody& Add(std::string_view name, const T& value) {
        m_strMembers += (m_strMembers.empty() ? "" : ",") + JsonRecords::Write(name) + ':' + JsonRecords::Write(value);
        return *this;
    }
    template <class T>
    CashBody& AddIf(bool present, std::string_view name, const T& value) {
        return present ? Add(name, value) : *this;
    }
    /// Leaves out a 0 or an empty text.
    template <class T>
    CashBody& AddIfSet(std::string_view name, const T& value) {
        return AddIf(value != T(), name, value);
    }

    std::string Text() const { return '{' + m_strMembers + '}'; }

private:
    std::string m_strMembers;
};

/// A decrypted reply: {"code":0,"message":"...","data":...}. Most are judged by whether they hold "data".
struct CashReply {
    int httpCode = 0;
    /// The reply as it came and as it reads, in the forms that may be logged.
    std::string loggedRaw;
    std::string loggedJson;
    JsonView root;

    JsonView Data() const { return root["data"]; }
    /// Writes an error line whose placeholders are those of `CashMessage::replyFailureLine`.
    void LogFailure(std::string_view line, std::string_view subject = {}) const;
};

/// What becomes of one request. Reading a reply and answering the caller are kept apart, so that a caller who fails
/// is never mistaken for a bad reply and answered again.
struct CashReader {
    /// Gives the call that answers the caller, or none for a reply that fails. It raises for one of the wrong shape.
    Delegate<Action(const CashReply&)> read;
    /// Answers the caller with the failure values.
    Action fail;
    /// What the request is about, for the failure lines.
    std::string subject = {};
};

/// The envelope that all messages share: AES under the protocol's key and its fixed IV, in Base64, both ways.
class CashTransport : public Singleton<CashTransport> {
public:
    static constexpr int kTimeoutSeconds = 30;
    /// Beside the HTTP client's codes: the request could not be built or sent.
    static constexpr int kNotSent = -1000;

    CashTransport();

    /// When the request cannot be sent, these two answer before they return.
    void Post(const CashMessage& message, const CashBody& body, const CashReader& reader,
              int timeout = kTimeoutSeconds) const;
    /// `args` is a query's text, or empty.
    void Get(const CashMessage& message, std::string_view args, const CashReader& reader) const;

    int APP_ID;
    std::string KEY;

private:
    std::string Encrypt(std::string_view text) const;
    void Decrypt(const CashMessage& message, const std::string& text, CashReply& reply) const;
    void Send(const CashMessage& message, const CashReader& reader, auto&& send) const;
    void Receive(const CashMessage& message, const CashReader& reader, bool ok, int code,
                 const std::string& text) const;
};

} // namespace qv
