#include "core/records/JsonView.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

void EraseEverywhere(Json& json, const std::string& key) {
    if (!json.is_structured())
        return;
    if (json.is_object())
        json.erase(key);
    for (Json& inner : json)
        EraseEverywhere(inner, key);
}

} // namespace

JsonView JsonView::Parse(std::string_view text) {
    return text.empty() ? JsonView() : JsonView(JsonUtil::Parse(text));
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject())
        return {};
    const auto found = m_pValue->find(std::string(key));
    return found == m_pValue->end() ? JsonView() : JsonView({m_pValue, &*found});
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
    std::vector<std::pair<std::string, JsonView>> members;
    if (IsObject()) {
        for (const auto& [key, member] : m_pValue->get_ref<const Json::object_t&>())
            members.emplace_back(key, JsonView({m_pValue, &member}));
    }
    return members;
}

JsonView JsonView::Without(std::string_view key) const {
    if (!Exists())
        return {};
    auto copy = std::make_shared<Json>(*m_pValue);
    EraseEverywhere(*copy, std::string(key));
    return JsonView(std::move(copy));
}

bool JsonView::HasValue() const {
    return m_pValue && !m_pValue->is_null();
}

bool JsonView::IsObject() const {
    return m_pValue && m_pValue->is_object();
}

bool JsonView::IsArray() const {
    return m_pValue && m_pValue->is_array();
}

std::optional<bool> JsonView::Flag() const {
    return m_pValue && m_pValue->is_boolean() ? std::optional(As<bool>()) : std::nullopt;
}

std::optional<int> JsonView::Integer() const {
    return m_pValue && m_pValue->is_number_integer() ? std::optional(As<int>()) : std::nullopt;
}

std::optional<double> JsonView::Number() const {
    return m_pValue && m_pValue->is_number() ? std::optional(As<double>()) : std::nullopt;
}

std::optional<std::string> JsonView::Text() const {
    return m_pValue && m_pValue->is_string() ? std::optional(As<std::string>()) : std::nullopt;
}

std::string JsonView::TextForm() const {
    return HasValue() ? JsonUtil::ToString(*m_pValue) : std::string();
}

} // namespace qv
