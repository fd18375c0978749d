#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace qv {

/// Members keep the order of the text. Only sources that build or walk one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Parsing, and lenient typed reads. No error raised here quotes the text, which may hold a token.
class JsonUtil {
public:
    /// Raises for a malformed or absurdly nested text.
    static std::shared_ptr<const Json> Parse(std::string_view text);
    /// Compact. Bytes that are not UTF-8 are replaced.
    static std::string Dump(const Json& d);

    /// A number is converted, a text is parsed (0 when it is bad), and any other kind gives `def`; null raises.
    /// A large integer keeps its low 32 bits; a large real saturates.
    static int ToInt(const Json& d, int def);
    static float ToFloat(const Json& d, float def) { return static_cast<float>(ToDouble(d, def)); }
    static double ToDouble(const Json& d, double def);
    /// A text as it is, a number or flag as its text, an object or array as JSON; null raises.
    static std::string ToString(const Json& d);

    /// The same for a member; `def` when it is missing. All raise when `d` is not an object.
    static std::string GetString(const Json& d, std::string_view key, std::string_view def);
    static int GetInt(const Json& d, std::string_view key, int def);
    static float GetFloat(const Json& d, std::string_view key, float def);
    static double GetDouble(const Json& d, std::string_view key, float def);
    /// None for a missing or null member.
    static const Json* GetObject(const Json& d, std::string_view key);
};

} // namespace qv
