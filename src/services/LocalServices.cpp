/*
 * Runs the cash and WeChat services behind one HTTP server and can disturb their answers on
 * demand. Handle opens each request, picks a fault for it, records it and then serves, holds or
 * spoils it. Handlers run on several threads, but one mutex covers the shared state, so the
 * services work on one request at a time; Hold gives the mutex up while it waits. The public
 * methods take the same mutex to change the configuration, the faults or the accounts between
 * requests. Stop has to wake the held requests before it takes down the server, which waits for
 * their handlers.
 */
#include "services/LocalServices.h"

#include "services/CashService.h"
#include "services/HttpServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <random>

namespace qv {
namespace {

using wire::ERefusal;
using wire::Json;

// Marks a path as the cash server's, and is cut off before the path is matched, recorded or looked
// up among the faults.
constexpr std::string_view kCashPrefix = "/en";
// The one cash path whose text is a query string and not JSON.
constexpr std::string_view kConfigPath = "/user/config";
// Bounds the memory used by a long run; the oldest request goes first.
constexpr size_t kRememberedRequests = 10000;

ServiceTime RealTime() {
    const std::time_t now = std::time(nullptr);
    // The reentrant call fills a local struct. Its tm_gmtoff is the offset in force at that
    // moment, daylight saving included.
    std::tm local{};
    localtime_r(&now, &local);
    return {now, static_cast<int>(local.tm_gmtoff)};
}

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    // Without a folder the path stays empty and nothing is created on disk.
    if (dataFolder.empty())
        return {};
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "services.sqlite";
}

/// The key in "app_id=62&app_ver=1&key=adshow".
std::string ConfigKey(const std::string& query) {
    constexpr std::string_view kName = "&key=";
    // The added "&" lets the key be found as the first member too, and keeps a name that merely
    // ends in "key" from matching.
    const std::string members = "&" + query;
    const size_t found = members.find(kName);
    if (found == std::string::npos)
        return {};
    const size_t start = found + kName.size();
    // In the example above the name is found at 20 and the value starts at 25. With no further "&"
    // the length comes out huge, and substr cuts it at the end of the text.
    return members.substr(start, members.find('&', start) - start);
}

/// FNV-1a, which unlike `std::hash` is the same in every build.
uint64_t Fingerprint(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    // The cast matters because char may be signed: a byte above 127 would be extended with ones
    // and change the upper bits of the hash.
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// Draws by hand, since the standard's distributions may differ between libraries.
class Draw {
public:
    explicit Draw(uint64_t seed) : m_pEngine(seed) {}

    /// In [0, 1).
    double Fraction() { return static_cast<double>(m_pEngine() >> 11) * 0x1.0p-53; }
    // The count must not be 0.
    size_t Below(size_t count) { return static_cast<size_t>(m_pEngine() % count); }
    bool Coin() { return (m_pEngine() & 1) != 0; }

private:
    // The standard fixes this engine's sequence, so a seed gives the same numbers with any
    // library.
    std::mt19937_64 m_pEngine;
};

/// The faults of the random mode, each as likely as the others.
constexpr EFault kRandomFaults[] = {
    EFault::Drop,  EFault::Drop,      EFault::Delay,   EFault::Reorder, EFault::HttpError,
    EFault::Empty, EFault::Truncated, EFault::Garbage, EFault::Refusal,
};
constexpr int kRandomStatuses[] = {500, 502, 503, 404};

/// One request on its way through the services.
struct Call {
    ServiceRequest request;
    /// It is for the cash server, whose answers are sealed.
    bool isCash = false;
    /// Its envelope is wrong.
    std::optional<wire::Refusal> refusal;
};

// Turns an HTTP request into a Call. A wrong envelope is noted in the call and not thrown, so that
// the request is still recorded and can still meet a fault.
Call Open(const ServedRequest& served, const ServiceKeys& keys) {
    Call call{.request{.path = served.path, .rawBody = served.body, .rawTarget = served.target, .query = served.query},
              .isCash = served.path.starts_with(fmt::format("{}/", kCashPrefix))};
    if (!call.isCash)
        return call;

    ServiceRequest& request = call.request;
    // "/en/user/login" becomes "/user/login", the form that the cash server knows.
    request.path.erase(0, kCashPrefix.size());
    const std::string sealed = served.body.empty() ? wire::Member(served.query, "en") : served.body;
    // An empty text is passed on without decrypting, so a request that sends nothing is not taken
    // for one that fails to decrypt.
    const std::optional<std::string> text = sealed.empty() ? sealed : wire::Unseal(sealed, keys);
    request.text = text.value_or("");
    if (request.path == kConfigPath)
        request.key = ConfigKey(request.text);

    // Tested before the decryption's result, so a request with both wrong is told of the app_id.
    if (served.appId != std::to_string(keys.appId))
        call.refusal.emplace(ERefusal::WrongAppId, "wrong header app_id");
    else if (!text)
        call.refusal.emplace(ERefusal::Undecryptable, "the request does not decrypt");
    return call;
}

} // namespace

struct LocalServices::State {
    // The members are built in the order of their declaration: the options come first because the
    // others read them, and the cash server last because it keeps references to the content, the
    // store and the WeChat service.
    explicit State(ServiceOptions given)
        : options(std::move(given)), content(ServiceContent::Load(options.contentFolder)),
          store(DatabaseFile(options.dataFolder)), weChat(options.keys), cash(options, content, store, weChat) {}

    ServedReply Handle(const ServedRequest& served);
    std::optional<ServiceFault> TakeFault(const ServiceRequest& request);
    std::optional<ServiceFault> DrawFault(const ServiceRequest& request);
    /// Until the time passes, the faults are cleared or the services stop; or, when `untilAnswered`, another request is
    /// answered.
    void Hold(std::unique_lock<std::mutex>& lock, double seconds, bool untilAnswered);
    std::optional<std::string> Answer(const Call& call);
    ServedReply Serve(const Call& call);
    ServedReply Spoil(const Call& call, const ServiceFault& fault) const;
    ServedReply Reply(const Call& call, const std::string& text) const;

    ServiceOptions options;
    /// Guards everything below but the server.
    std::mutex mutex;
    ServiceContent content;
    AccountStore store;
    WeChatService weChat;
    CashService cash;
    std::deque<ServiceRequest> requests;
    // By configuration key, by path, or under "*" for any request.
    std::map<std::string, ServiceFault> faults;
    /// A delayed answer goes early when the faults have been cleared once more, or the services stop.
    std::condition_variable released;
    // A count and not a flag, so that a waiting request can tell a clearing that came after it
    // began to wait.
    int timesCleared = 0;
    int timesServed = 0;
    /// The random mode: no share, no faults.
    uint64_t randomSeed = 0;
    double randomShare = 0;
    double longestDelaySeconds = 0;
    /// The requests so far to each path or key, while the random mode is on.
    std::map<std::string, uint64_t> randomCounts;
    bool running = false;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    std::optional<HttpServer> server;
};

ServedReply LocalServices::State::Handle(const ServedRequest& served) {
    // Needs no lock: it reads the keys, which do not change after construction, so requests can be
    // decrypted side by side.
    const Call call = Open(served, options.keys);
    std::unique_lock lock(mutex);
    const std::optional<ServiceFault> fault = TakeFault(call.request);
    if (requests.size() == kRememberedRequests)
        requests.pop_front();
    // Recorded before it is served, so refused, dropped and delayed requests are found by Requests
    // too.
    requests.push_back(call.request);
    requests.back().fault = fault;

    if (!fault)
        return Serve(call);
    switch (fault->kind) {
    case EFault::Delay: {
        // Carried out on arrival; just the answer waits. Other requests can run meanwhile and see
        // its effects.
        const ServedReply reply = Serve(call);
        Hold(lock, fault->seconds, false);
        // When the services stopped during the wait, the connection is closed without an answer.
        return running ? reply : ServedReply{.status = ServedReply::kDropped};
    }
    case EFault::Reorder:
        // Here the work itself waits, so another request can be carried out before this one
        // although it came later.
        Hold(lock, fault->seconds, true);
        return running ? Serve(call) : ServedReply{.status = ServedReply::kDropped};
    default:
        // The request takes effect although its answer is spoiled, as when an answer is lost on
        // the way back.
        if (fault->carriedOut)
            Serve(call);
        return Spoil(call, *fault);
    }
}

std::optional<ServiceFault> LocalServices::State::TakeFault(const ServiceRequest& request) {
    // From the closest match to the widest: a fault for one configuration key goes before one for
    // its path, and that before "*".
    for (const std::string& target : {request.key, request.path, std::string("*")}) {
        const auto found = faults.find(target);
        if (found == faults.end())
            continue;
        // Copied, since the entry may be erased on the next line.
        const ServiceFault fault = found->second;
        // A count of 2 drops to 1 and then to 0, where the entry is erased. An entry set with 0 is
        // not counted and stays until it is replaced or cleared.
        if (fault.times > 0 && --found->second.times == 0)
            faults.erase(found);
        return fault;
    }
    // The random mode has its turn when no set fault matches.
    return DrawFault(request);
}

std::optional<ServiceFault> LocalServices::State::DrawFault(const ServiceRequest& request) {
    if (randomShare <= 0)
        return std::nullopt;
    const std::string& target = request.key.empty() ? request.path : request.key;
    // Counted even if no fault is drawn, so each request to a target gets a draw of its own.
    const uint64_t count = randomCounts[target]++;
    // The draw depends on the seed, the target and its count, not on requests to other targets.
    // The third request to a path therefore meets the same fault in every run with that seed,
    // however the threads interleave.
    Draw draw(randomSeed ^ Fingerprint(target) ^ (count * 0x9e3779b97f4a7c15));
    // The fraction stays below 1, so a share of 1 disturbs every request, and a share of 0.1 about
    // one in ten.
    if (draw.Fraction() >= randomShare)
        return std::nullopt;
    ServiceFault fault{.kind = kRandomFaults[draw.Below(std::size(kRandomFaults))]};
    switch (fault.kind) {
    case EFault::Delay: fault.seconds = draw.Fraction() * longestDelaySeconds; break;
    case EFault::Reorder: fault.seconds = longestDelaySeconds; break;
    // Goes on into the cases below, because a request answered with an error status may have been
    // carried out or not.
    case EFault::HttpError: fault.code = kRandomStatuses[draw.Below(std::size(kRandomStatuses))]; [[fallthrough]];
    case EFault::Drop:
    case EFault::Empty:
    case EFault::Truncated:
    case EFault::Garbage: fault.carriedOut = draw.Coin(); break;
    default: break;
    }
    return fault;
}

void LocalServices::State::Hold(std::unique_lock<std::mutex>& lock, double seconds, bool untilAnswered) {
    // Waiting releases the mutex and takes it again before returning. The counts are captured at
    // the start, so what happened before the wait does not end it.
    released.wait_for(lock, std::chrono::duration<double>(seconds),
                      [this, untilAnswered, cleared = timesCleared, served = timesServed] {
                          // A delayed request was itself served before it came here, so its own
                          // count cannot release anyone waiting from this point.
                          return !running || timesCleared != cleared || (untilAnswered && timesServed != served);
                      });
}

std::optional<std::string> LocalServices::State::Answer(const Call& call) {
    const ServiceRequest& request = call.request;
    if (call.refusal)
        return wire::Refused(static_cast<int>(call.refusal->reason), call.refusal->what());
    if (call.isCash) {
        const ServiceTime now = options.clock ? options.clock() : RealTime();
        // For a configuration the text is the bare key that Open took out of the query.
        return cash.Serve(request.path, request.path == kConfigPath ? request.key : request.text, now);
    }
    if (request.path == "/q")
        return Json{{"device_type", cash.DeviceType()}}.dump();
    return weChat.Serve(request.path, request.query);
}

ServedReply LocalServices::State::Serve(const Call& call) {
    ++timesServed;
    // The mutex is still held, so a waiting request goes on after this answer has been made, not
    // before.
    released.notify_all();
    const std::optional<std::string> answer = Answer(call);
    // A path that the service does not know becomes a plain 404 without an envelope.
    return answer ? Reply(call, *answer) : ServedReply{.status = 404};
}

ServedReply LocalServices::State::Spoil(const Call& call, const ServiceFault& fault) const {
    switch (fault.kind) {
    case EFault::HttpError: return {.status = fault.code != 0 ? fault.code : 500};
    case EFault::Refusal: {
        const int code = fault.code != 0 ? fault.code : static_cast<int>(ERefusal::ServerError);
        // Keeps the form of the service that was called, so the client reads it as a real refusal.
        return Reply(call, call.isCash ? wire::Refused(code, fault.text) : WeChatService::Error(code, fault.text));
    }
    case EFault::Drop: return {.status = ServedReply::kDropped};
    case EFault::Truncated: {
        // Halved after sealing, so a cash client gets cipher text that breaks off: 100 bytes
        // become 50.
        const std::string whole = Reply(call, wire::Success({{"effect", 1}, {"isValid", true}})).body;
        return {.body = whole.substr(0, whole.size() / 2)};
    }
    case EFault::Garbage: return {.body = "<html>Service unavailable!</html>"};
    // The text is used as the plain answer and is sealed for a cash request.
    case EFault::Reply: return Reply(call, fault.text);
    // The empty fault ends here: status 200 without a body. Delays and reorderings are dealt with
    // in Handle.
    default: return {};
    }
}

ServedReply LocalServices::State::Reply(const Call& call, const std::string& text) const {
    return {.body = call.isCash ? wire::Seal(text, options.keys) : text};
}

LocalServices::LocalServices(ServiceOptions options) : m_pState(std::make_unique<State>(std::move(options))) {
    Start();
}

LocalServices::~LocalServices() {
    Stop();
}

void LocalServices::Start() {
    State& state = *m_pState;
    // A second start changes nothing while the server exists.
    if (state.server)
        return;
    // Set before the server takes requests, since Handle drops a held request when this is false.
    state.running = true;
    state.server.emplace(state.options.port, [&state](const ServedRequest& served) { return state.Handle(served); });
    // Keeps a port that was chosen freely, so the address is the same after Stop and another
    // Start.
    state.options.port = state.server->Port();
}

void LocalServices::Stop() {
    {
        // Held just for the flag. Handlers need the mutex to finish and the server waits for them,
        // so keeping it during the reset would block both.
        const std::lock_guard lock(m_pState->mutex);
        m_pState->running = false;
    }
    // Without this the reset would wait until the delays of the held requests had run out.
    m_pState->released.notify_all();
    m_pState->server.reset();
}

int LocalServices::Port() const {
    return m_pState->options.port;
}

std::string LocalServices::Url() const {
    return fmt::format("http://{}:{}", HttpServer::kHost, Port());
}

void LocalServices::SetConfig(const std::string& key, const std::string& value) {
    const std::lock_guard lock(m_pState->mutex);
    // The cash server refers to this same content, so the next request already gets the new value.
    m_pState->content.config[key] = value;
}

void LocalServices::PatchConfig(const std::string& key, const std::string& changes) {
    const std::lock_guard lock(m_pState->mutex);
    // Throws for an unknown key. The text is replaced last, so a value or a change that does not
    // parse leaves it as it was.
    std::string& text = m_pState->content.config.at(key);
    Json value = Json::parse(text);
    // Objects are merged, a null removes a member and an array is replaced whole: {"a":1,"b":2}
    // with {"b":null,"c":3} gives {"a":1,"c":3}.
    value.merge_patch(Json::parse(changes));
    text = value.dump();
}

void LocalServices::SetDeviceType(int deviceType) {
    const std::lock_guard lock(m_pState->mutex);
    m_pState->cash.SetDeviceType(deviceType);
}

void LocalServices::Credit(int userId, int64_t points, int64_t tickets) {
    const std::lock_guard lock(m_pState->mutex);
    // Throws for an unknown user.
    Account account = m_pState->store.Find(userId).value();
    CashService::Pay(account, {points, tickets});
    m_pState->store.Save(account);
}

void LocalServices::Fail(const std::string& pathOrKey, const ServiceFault& fault) {
    const std::lock_guard lock(m_pState->mutex);
    // Replaces an earlier fault of the same target together with what was left of its count.
    m_pState->faults[pathOrKey] = fault;
}

void LocalServices::ClearFaults() {
    const std::lock_guard lock(m_pState->mutex);
    m_pState->faults.clear();
    // Waiting requests watch this count and not the map. The random mode stays on.
    ++m_pState->timesCleared;
    m_pState->released.notify_all();
}

void LocalServices::FailAtRandom(uint64_t seed, double share, double longestDelaySeconds) {
    const std::lock_guard lock(m_pState->mutex);
    m_pState->randomSeed = seed;
    m_pState->randomShare = share;
    m_pState->longestDelaySeconds = longestDelaySeconds;
    // Counting starts again, so that the same seed repeats the same faults from here on. A share
    // of 0 turns the mode off.
    m_pState->randomCounts.clear();
}

std::vector<ServiceRequest> LocalServices::Requests(const std::string& pathOrKey) const {
    const std::lock_guard lock(m_pState->mutex);
    std::vector<ServiceRequest> found;
    for (const ServiceRequest& request : m_pState->requests) {
        // Cash paths are recorded without their prefix. An empty argument gives every remembered
        // request, oldest first.
        if (pathOrKey.empty() || request.path == pathOrKey || request.key == pathOrKey)
            found.push_back(request);
    }
    return found;
}

void LocalServices::ClearRequests() {
    const std::lock_guard lock(m_pState->mutex);
    m_pState->requests.clear();
}

std::optional<Account> LocalServices::FindAccount(int userId) const {
    const std::lock_guard lock(m_pState->mutex);
    // Gives a copy, so changing it does not touch the stored account.
    return m_pState->store.Find(userId);
}

std::map<std::string, std::string> LocalServices::UserData(int userId) const {
    const std::lock_guard lock(m_pState->mutex);
    return m_pState->store.UserData(userId);
}

std::vector<Withdrawal> LocalServices::Withdrawals(int userId) const {
    const std::lock_guard lock(m_pState->mutex);
    return m_pState->store.Withdrawals(userId);
}

} // namespace qv
