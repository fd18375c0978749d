#pragma once

#include "core/time/DateTime.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

struct TextAsset;

/// Reads and edits sections of key=value lines. Changes are kept apart until `Close` merges them into the text, line
/// by line, so that comments, order and untouched keys survive. Any thread may use it.
class INIParser {
public:
    using Section = tsl::ordered_map<std::string, std::string>;
    using Bytes = std::vector<uint8_t>;

    /// 1 once a missing asset has been opened.
    int error = 0;

    /// A missing file is created empty.
    void Open(const std::filesystem::path& path);
    /// Starts from the asset's text, but keeps its changes in a file of that name in the data folder.
    void Open(const TextAsset* asset, std::string_view name);
    void OpenFromString(std::string str);
    /// Merges the changes into the text, and writes the file when there is one.
    void Flush();
    /// Flushes, then forgets the file and the text.
    void Close();

    const std::string& ToString() const { return m_iniString; }
    const std::string& iniString() const { return m_iniString; }
    const std::filesystem::path& FileName() const { return m_FileName; }

    bool IsSectionExists(const std::string& SectionName) const;
    bool IsKeyExists(const std::string& SectionName, const std::string& Key) const;
    /// The parser's own map, valid until a section is deleted; null when there is none.
    Section* ReadSection(const std::string& SectionName);

    /// A missing value, or one that does not parse, gives the default.
    std::string ReadValue(const std::string& SectionName, const std::string& Key, std::string_view DefaultValue) const;
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) T
        ReadValue(const std::string& SectionName, const std::string& Key, T DefaultValue)
    const {
        T value{};
        const std::optional<std::string> text = Find(SectionName, Key);
        return text && Decode(*text, value) ? value : DefaultValue;
    }

    void WriteValue(const std::string& SectionName, const std::string& Key, std::string_view Value);
    /// For a flag, an integer, a double, bytes or a date.
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) void WriteValue(const std::string& SectionName,
                                                                          const std::string& Key, const T& Value) {
        WriteValue(SectionName, Key, Encode(Value));
    }

    void SectionDelete(const std::string& SectionName);
    void KeyDelete(const std::string& SectionName, const std::string& Key);

private:
    using Sections = tsl::ordered_map<std::string, Section>;

    void Initialize(std::string iniString, bool AutoFlush);
    void Refresh();
    void OnChanged();
    void PerformFlush();
    std::string MergeChanges();
    std::optional<std::string> Find(const std::string& sectionName, const std::string& key) const;

    static std::optional<std::string> ParseSectionName(std::string_view line);
    static bool ParseKeyValuePair(std::string_view line, std::string& Key, std::string& Value);
    static bool isComment(std::string_view line);
    static std::string EncodeByteArray(const Bytes& bytes);
    static std::optional<Bytes> DecodeByteArray(std::string_view text);

    static std::string Encode(bool value) { return value ? "1" : "0"; }
    static std::string Encode(int value) { return std::to_string(value); }
    static std::string Encode(int64_t value) { return std::to_string(value); }
    static std::string Encode(double value);
    static std::string Encode(const Bytes& value) { return EncodeByteArray(value); }
    static std::string Encode(DateTime value) { return value.ToString("MM/dd/yyyy HH:mm:ss"); }
    static bool Decode(std::string_view text, bool& value);
    static bool Decode(std::string_view text, int& value);
    static bool Decode(std::string_view text, int64_t& value);
    static bool Decode(std::string_view text, double& value);
    static bool Decode(std::string_view text, Bytes& value);
    static bool Decode(std::string_view text, DateTime& value);

    mutable std::recursive_mutex m_Lock;
    std::filesystem::path m_FileName;
    std::string m_iniString;
    bool m_AutoFlush = false;
    /// The contents, changes included.
    Sections m_Sections;
    /// The new and changed keys that the text does not have yet.
    Sections m_Modified;
    /// What the text's own keys were when it was read; one that is here but not in the contents has been deleted.
    Sections m_pLoaded;
    bool m_CacheModified = false;
};

} // namespace qv
