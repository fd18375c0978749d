#include "core/records/JsonRecords.h"

#include "core/text/Format.h"
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

void Expect(bool fits, const Json& json, std::string_view kind) {
    if (!fits)
        throw std::invalid_argument(Format("expected a JSON {0}, found {1}", kind, json.type_name()));
}

} // namespace

bool JsonRecords::IsNull(const Json& json) {
    return json.is_null();
}

std::vector<std::pair<std::string_view, const Json*>> JsonRecords::Members(const Json& json) {
    Expect(json.is_object(), json, "object");
    std::vector<std::pair<std::string_view, const Json*>> members;
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>())
        members.emplace_back(key, &member);
    return members;
}

std::vector<const Json*> JsonRecords::Elements(const Json& json) {
    Expect(json.is_array(), json, "array");
    std::vector<const Json*> elements;
    for (const Json& element : json)
        elements.push_back(&element);
    return elements;
}

void JsonRecords::ReadScalar(const Json& json, bool& value) {
    Expect(json.is_boolean(), json, "flag");
    value = json.get<bool>();
}

void JsonRecords::ReadScalar(const Json& json, int& value) {
    value = SaturateCast(Read<double>(json));
}

void JsonRecords::ReadScalar(const Json& json, int64_t& value) {
    // A double would lose the low bits of a masked number.
    if (json.is_number_unsigned())
        value = static_cast<int64_t>(std::min<uint64_t>(json.get<uint64_t>(), INT64_MAX));
    else
        value = json.is_number_integer() ? json.get<int64_t>() : SaturateCast<int64_t>(Read<double>(json));
}

void JsonRecords::ReadScalar(const Json& json, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(Read<double>(json), -kLargest, kLargest));
}

void JsonRecords::ReadScalar(const Json& json, double& value) {
    Expect(json.is_number(), json, "number");
    value = json.get<double>();
}

void JsonRecords::ReadScalar(const Json& json, std::string& value) {
    Expect(json.is_string(), json, "text");
    value = json.get<std::string>();
}

std::string JsonRecords::WriteScalar(double value) {
    return JsonUtil::Dump(value);
}

std::string JsonRecords::WriteScalar(std::string_view value) {
    return JsonUtil::Dump(value);
}

} // namespace qv
