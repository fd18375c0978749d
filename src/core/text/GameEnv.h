#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

/// The text table: what the player reads, and a few settings, by key. One thread fills it during start-up; afterwards
/// it is only read.
class GameEnv {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Takes that very table in place of its own; none changes nothing.
    static bool Initalize(std::shared_ptr<Table> dic);
    static void AddValue(std::string key, std::string value);

    static std::string GetValue(std::string_view key, std::string_view defvalue = {});
    static std::string GetString(std::string_view key, std::string_view defvalue = {}) {
        return GetValue(key, defvalue);
    }
    /// A missing text shows as its key.
    static std::string GetStringEx(std::string_view key) { return GetValue(key, key); }

    /// The default when the text is missing or empty. Raises when it is not a number.
    static int GetInt(std::string_view key, int defvalue);
    static int64_t GetLong(std::string_view key, int64_t defvalue);
    static float GetFloat(std::string_view key, float defvalue);
    /// "true", "t" or a number other than 0. Any other word is logged and reads false.
    static bool GetBool(std::string_view key, bool defvalue);
};

} // namespace qv
