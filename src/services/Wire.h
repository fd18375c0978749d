#pragma once

#include "services/ServiceOptions.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

/// How the services' messages travel. This is written apart from the game's client on purpose: a mistake on one side
/// then shows, where a shared one would cancel out.
namespace qv::wire {

using Json = nlohmann::ordered_json;
using Query = std::map<std::string, std::string>;

/// The cash server's reasons to refuse.
enum class ERefusal {
    UnknownConfig = 10000001,
    ServerError = 10000003,
    BadParameters = 10000004,
    NoWeChat = 10000005,
    LowBalance = 10000007,
    WrongOpenId = 10000009,
    Undecryptable = 10000010,
    WrongAppId = 10000011,
    UnknownUser = 10000012,
    IllegalWithdrawal = 10000014,
    TotalCapReached = 10000015,
    DayCapReached = 10000018,
};

/// Ends a cash request, undoing whatever it had changed.
struct Refusal : std::runtime_error {
    Refusal(ERefusal why, const std::string& message) : std::runtime_error(message), reason(why) {}

    ERefusal reason;
};

/// Base64 of the cipher text.
std::string Seal(std::string_view text, const ServiceKeys& keys);
/// None when it was not sealed with these keys.
std::optional<std::string> Unseal(std::string_view sealed, const ServiceKeys& keys);

/// The cash server's envelope, not yet sealed. A refusal has no "data".
std::string Success(Json data);
std::string Refused(int code, const std::string& message);

/// Empty when the query lacks it.
std::string Member(const Query& query, const std::string& name);

/// The members of a request. One that is missing or null reads as 0 or empty, since the client leaves such values out;
/// one of another kind is refused.
int64_t Integer(const Json& object, const char* name);
std::string Text(const Json& object, const char* name);
/// An amount of yuan, in points.
int64_t Points(const Json& object, const char* name);
Json List(const Json& object, const char* name);
std::vector<std::string> Texts(const Json& object, const char* name);

double ToYuan(int64_t points);
/// Refuses an amount that is negative or absurdly large.
int64_t ToPoints(double yuan);

} // namespace qv::wire
