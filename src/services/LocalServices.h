#pragma once

#include "services/Account.h"
#include "services/ServiceOptions.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

enum class EFault {
    /// The HTTP status `code`, by default 500.
    HttpError,
    /// A well-formed refusal with `code` (by default a server error) and the message `text`.
    Refusal,
    /// The connection closes without an answer.
    Drop,
    /// The real answer, `seconds` of real time late, or as soon as the faults are cleared.
    Delay,
    /// The request waits, for at most `seconds` of real time, until a later one has been carried out and answered;
    /// then it is carried out itself. It always takes effect.
    Reorder,
    /// Status 200 and no body.
    Empty,
    /// The first half of a well-formed answer.
    Truncated,
    /// A body that is neither cipher text nor JSON.
    Garbage,
    /// `text` as the answer, encrypted where the path's answers are.
    Reply,
};

/// How requests are made to fail.
struct ServiceFault {
    EFault kind = EFault::HttpError;
    /// For how many requests. 0: until it is cleared.
    int times = 0;
    int code = 0;
    std::string text;
    double seconds = 60;
    /// The request takes effect all the same, and only its answer is lost. A delayed one always does, at once.
    bool carriedOut = false;
};

/// A request as it was received.
struct ServiceRequest {
    /// Without the cash server's prefix: "/user/login", "/sns/userinfo", "/q".
    std::string path;
    /// The configuration key that it asks for, if any.
    std::string key;
    /// The decrypted body or query of a cash request; empty when there is none or it does not decrypt.
    std::string text;
    /// The body, and the path with its query, as they were sent.
    std::string rawBody;
    std::string rawTarget;
    std::map<std::string, std::string> query;
    /// What it suffered, if anything.
    std::optional<ServiceFault> fault;
};

/// Stands in for the outside world: the cash server, WeChat's login and the risk service, over real HTTP on one
/// loopback port. It pays no real money. Requests are served one at a time on threads of its own; the controls may be
/// used meanwhile, and outlast a stop.
class LocalServices {
public:
    /// Reads the content, opens the accounts and starts. Raises when one of these fails.
    explicit LocalServices(ServiceOptions options);
    ~LocalServices();

    /// Listens again, on the same port.
    void Start();
    /// Closes the port and every connection, without waiting for any client.
    void Stop();

    int Port() const;
    /// Scheme, host and port: the base address of all three services.
    std::string Url() const;

    /// Replaces the text of a configuration value. Withdrawals are judged by the current "SysControl".
    void SetConfig(const std::string& key, const std::string& value);
    /// Replaces only the members that the JSON object `changes` names; null removes one.
    void PatchConfig(const std::string& key, const std::string& changes);
    /// What the risk service and the cash server say of every device from now on. 0 is a sound one.
    void SetDeviceType(int deviceType);
    /// Pays cash points and tickets to an existing account.
    void Credit(int userId, int64_t points, int64_t tickets = 0);

    /// Fails a path such as "/set/withdraw", a configuration key such as "adshow", or everything: "*".
    void Fail(const std::string& pathOrKey, const ServiceFault& fault = {});
    void ClearFaults();
    /// From now on a share of the requests that no `Fail` names suffers one fault, drawn at random: a drop, a delay or
    /// a reorder, an HTTP error, a refusal, an empty, truncated or garbled answer; some of them after the request has
    /// taken effect. The draw for the n-th request to a path or configuration key depends on the seed and n alone, so
    /// a game that sends the same requests meets the same faults. A share of 0 ends it; `ClearFaults` does not.
    void FailAtRandom(uint64_t seed, double share = 1.0 / 3, double longestDelaySeconds = 0.05);

    /// The latest ten thousand, oldest first, failed ones included; or those of one path or configuration key.
    std::vector<ServiceRequest> Requests(const std::string& pathOrKey = {}) const;
    void ClearRequests();

    std::optional<Account> FindAccount(int userId) const;
    /// The user's mirrored values.
    std::map<std::string, std::string> UserData(int userId) const;
    std::vector<Withdrawal> Withdrawals(int userId) const;

private:
    struct State;

    std::unique_ptr<State> m_pState;
};

} // namespace qv
