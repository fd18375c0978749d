#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

/// The player's saved values, by key. A key holds one type; read as another, it gives the default. Reads and writes
/// touch only memory. The file takes all changes in one transaction, at the end of a frame that called `Save`, at
/// pause and at quit, so a killed process leaves the values of one whole frame.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has the changes written at this frame's end. It costs nothing, however often it is called.
    static void Save();

    /// Reads "prefs.sqlite" in the folder; with the empty path the values live in memory only. A damaged file is moved
    /// aside with a warning. Raises when the file cannot be used for another reason.
    static void Open(const std::filesystem::path& folder);
    static void EndFrame();
    /// Writes the changes now. A failure is logged, and the next frame tries again.
    static void Flush();
};

} // namespace qv
