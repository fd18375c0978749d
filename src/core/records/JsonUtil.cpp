#include "core/records/JsonUtil.h"

#include "core/text/Format.h"
#include "core/text/StringUtil.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

const Json* FindMember(const Json& d, std::string_view key) {
    if (!d.is_object())
        throw std::invalid_argument("the JSON value is not an object");
    const auto found = d.find(std::string(key));
    return found == d.end() ? nullptr : &*found;
}

void RefuseNull(const Json& d) {
    if (d.is_null())
        throw std::invalid_argument("the JSON value is null");
}

} // namespace

std::shared_ptr<const Json> JsonUtil::Parse(std::string_view text) {
    // Copying and writing a value recurse, so its depth must be bounded.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int kMaxDepth = 64;
        return depth <= kMaxDepth ? true : throw std::invalid_argument("the JSON text is nested too deeply");
    };
    auto value = std::make_shared<const Json>(Json::parse(text, limitDepth, false));
    if (value->is_discarded())
        throw std::invalid_argument("the text is not JSON");
    return value;
}

std::string JsonUtil::Dump(const Json& d) {
    return d.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int JsonUtil::ToInt(const Json& d, int def) {
    RefuseNull(d);
    if (d.is_number_integer())
        return static_cast<int>(d.get<int64_t>());
    if (d.is_number())
        return SaturateCast(d.get<double>());
    if (d.is_string())
        StringUtil::TryToInt(d.get_ref<const std::string&>(), def);
    return def;
}

double JsonUtil::ToDouble(const Json& d, double def) {
    RefuseNull(d);
    if (d.is_number())
        return d.get<double>();
    if (d.is_string())
        StringUtil::ToDouble(d.get_ref<const std::string&>(), def);
    return def;
}

std::string JsonUtil::ToString(const Json& d) {
    RefuseNull(d);
    if (d.is_string())
        return d.get<std::string>();
    if (d.is_boolean())
        return ToText(d.get<bool>());
    return d.is_number_float() ? ToText(d.get<double>()) : Dump(d);
}

std::string JsonUtil::GetString(const Json& d, std::string_view key, std::string_view def) {
    const Json* member = FindMember(d, key);
    return member ? ToString(*member) : std::string(def);
}

int JsonUtil::GetInt(const Json& d, std::string_view key, int def) {
    const Json* member = FindMember(d, key);
    return member ? ToInt(*member, def) : def;
}

float JsonUtil::GetFloat(const Json& d, std::string_view key, float def) {
    return static_cast<float>(GetDouble(d, key, def));
}

double JsonUtil::GetDouble(const Json& d, std::string_view key, float def) {
    const Json* member = FindMember(d, key);
    return member ? ToDouble(*member, def) : def;
}

const Json* JsonUtil::GetObject(const Json& d, std::string_view key) {
    const Json* member = FindMember(d, key);
    return member && !member->is_null() ? member : nullptr;
}

} // namespace qv
