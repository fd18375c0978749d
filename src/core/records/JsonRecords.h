#pragma once

#include "core/records/JsonUtil.h"
#include "engine/base/Fields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

/// Maps JSON onto values and back: flags, numbers, enumerations (as numbers), texts, optionals, vectors, maps keyed by
/// text, and records with `Fields`. A member that is missing or null leaves its field as it was, an unknown member is
/// ignored, and a value of the wrong kind raises. Numbers saturate.
class JsonRecords {
public:
    template <class T>
    static T Parse(std::string_view text) {
        return Read<T>(*JsonUtil::Parse(text));
    }

    template <class T>
    static T Read(const Json& json) {
        T value{};
        ReadInto(json, value);
        return value;
    }

    /// Compact, with a record's members in the order of its `Fields`.
    template <class T>
    static std::string Write(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_convertible_v<T, std::string_view> ||
                      std::is_floating_point_v<T>) {
            return WriteScalar(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(value));
        } else if constexpr (requires { value.has_value(); }) {
            return value ? Write(*value) : "null";
        } else {
            std::string items;
            const auto member = [&items](std::string_view key, const auto& item) {
                items += ',' + Write(key) + ':' + Write(item);
            };
            if constexpr (HasFields<T>) {
                ForEachField(value, member);
            } else if constexpr (requires { typename T::mapped_type; }) {
                for (const auto& [key, item] : value)
                    member(key, item);
            } else {
                for (const auto& item : value)
                    items += ',' + Write(item);
                return '[' + items.erase(0, 1) + ']';
            }
            return '{' + items.erase(0, 1) + '}';
        }
    }

private:
    template <class T>
    static void ReadInto(const Json& json, T& value) {
        if (IsNull(json))
            return;
        if constexpr (HasFields<T>) {
            for (const auto& [key, member] : Members(json))
                VisitField(value, key, [member = member](auto& field) { ReadInto(*member, field); });
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<int>(json));
        } else if constexpr (requires { value.has_value(); }) {
            value = Read<typename T::value_type>(json);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (const auto& [key, member] : Members(json))
                ReadInto(*member, value[std::string(key)]);
        } else if constexpr (requires { value.emplace_back(); }) {
            value.clear();
            for (const Json* element : Elements(json))
                ReadInto(*element, value.emplace_back());
        } else {
            ReadScalar(json, value);
        }
    }

    static bool IsNull(const Json& json);
    static std::vector<std::pair<std::string_view, const Json*>> Members(const Json& json);
    static std::vector<const Json*> Elements(const Json& json);

    static void ReadScalar(const Json& json, bool& value);
    static void ReadScalar(const Json& json, int& value);
    static void ReadScalar(const Json& json, int64_t& value);
    static void ReadScalar(const Json& json, float& value);
    static void ReadScalar(const Json& json, double& value);
    static void ReadScalar(const Json& json, std::string& value);

    static std::string WriteScalar(std::same_as<bool> auto value) { return value ? "true" : "false"; }
    /// A float is widened first.
    static std::string WriteScalar(double value);
    static std::string WriteScalar(std::string_view value);
};

} // namespace qv
