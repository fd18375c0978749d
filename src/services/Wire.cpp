/*
 * Turns messages and amounts into the form in which they travel, and back. The typed readers share
 * MemberOfKind, which gives a default for an absent or null member and raises a Refusal for one of
 * the wrong kind. Seal and Unseal are inverses under the same keys.
 */
#include "services/Wire.h"

#include "engine/cipher/Aes.h"
#include "engine/cipher/Base64.h"
#include "services/Account.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace qv::wire {
namespace {

Json MemberOfKind(const Json& object, const char* name, bool (Json::*isOfKind)() const noexcept, Json otherwise) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return otherwise;
    if (!(*found.*isOfKind)())
        throw Refusal(ERefusal::BadParameters, std::string(name) + " is of the wrong kind");
    return *found;
}

} // namespace

std::string Seal(std::string_view text, const ServiceKeys& keys) {
    return Base64::Encode(Aes::Encrypt(text, keys.protocolKey, keys.protocolIv));
}

std::optional<std::string> Unseal(std::string_view sealed, const ServiceKeys& keys) {
    try {
        return Aes::Decrypt(Base64::Decode(sealed), keys.protocolKey, keys.protocolIv);
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

std::string Success(Json data) {
    return Json{{"code", 0}, {"message", "success"}, {"data", std::move(data)}}.dump();
}

std::string Refused(int code, const std::string& message) {
    return Json{{"code", code}, {"message", message}}.dump();
}

std::string Member(const Query& query, const std::string& name) {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

int64_t Integer(const Json& object, const char* name) {
    // A number written with a fraction, even 5.0, is not of the integer kind and is refused.
    return MemberOfKind(object, name, &Json::is_number_integer, 0);
}

std::string Text(const Json& object, const char* name) {
    return MemberOfKind(object, name, &Json::is_string, "");
}

int64_t Points(const Json& object, const char* name) {
    return ToPoints(MemberOfKind(object, name, &Json::is_number, 0));
}

Json List(const Json& object, const char* name) {
    return MemberOfKind(object, name, &Json::is_array, Json::array());
}

std::vector<std::string> Texts(const Json& object, const char* name) {
    const Json list = List(object, name);
    // An empty list passes and gives no texts.
    if (!std::all_of(list.begin(), list.end(), [](const Json& item) { return item.is_string(); }))
        throw Refusal(ERefusal::BadParameters, std::string(name) + " must hold only texts");
    return list;
}

double ToYuan(int64_t points) {
    return static_cast<double>(points) / kServicePointsPerYuan;
}

int64_t ToPoints(double yuan) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(yuan >= 0 && yuan <= 1e9))
        throw Refusal(ERefusal::BadParameters, "an amount is out of range");
    // Rounded, because many decimal fractions have no exact binary form: were there 100 points to
    // a yuan, 0.29 would come to just under 29, and truncation would give 28.
    return std::llround(yuan * kServicePointsPerYuan);
}

} // namespace qv::wire
