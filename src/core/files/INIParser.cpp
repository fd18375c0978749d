#include "core/files/INIParser.h"

#include "core/numbers/Decimal.h"
#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "engine/base/Files.h"
#include "engine/resources/Resources.h"
#include "engine/system/Application.h"

#include <charconv>
#include <utility>

namespace qv {
namespace {

std::vector<std::string_view> TrimmedLines(std::string_view text) {
    std::vector<std::string_view> lines = StringUtil::Split(text, '\n');
    if (lines.back().empty())
        lines.pop_back();
    std::transform(lines.begin(), lines.end(), lines.begin(), &StringUtil::Trim);
    return lines;
}

template <class Sections>
auto* FindSection(Sections& sections, const std::string& name) {
    auto found = sections.find(name);
    return found == sections.end() ? nullptr : &found.value();
}

bool Has(const INIParser::Section* section, const std::string& key) {
    return section && section->contains(key);
}

/// Moves the pending keys to the end of the text.
void AppendKeys(std::string& text, INIParser::Section& pending) {
    for (const auto& [key, value] : pending)
        text.append(key).append(1, '=').append(value).append(1, '\n');
    pending.clear();
}

/// A number as an accountant may write it, "(1,200)" or "5-" or "¤7", in its plain form.
std::string PlainNumber(std::string_view text) {
    std::string plain(text);
    if (const size_t currency = plain.find("¤"); currency != std::string::npos)
        plain.erase(currency, std::string_view("¤").size());
    std::erase(plain, ',');
    plain = std::string(StringUtil::Trim(plain));
    if (plain.size() > 1 && plain.front() == '(' && plain.back() == ')')
        return '-' + plain.substr(1, plain.size() - 2);
    if (plain.ends_with('-') || plain.ends_with('+'))
        std::rotate(plain.begin(), plain.end() - 1, plain.end());
    return plain;
}

} // namespace

void INIParser::Open(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        WriteFile(path, "");
    std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    m_FileName = path;
    Initialize(std::move(*text), false);
}

void INIParser::Open(const TextAsset* asset, std::string_view name) {
    if (!asset) {
        error = 1;
        OpenFromString("");
        return;
    }
    m_FileName = Application::DataFolder() / name;
    Initialize(ReadFile(m_FileName).value_or(asset->bytes), false);
}

void INIParser::OpenFromString(std::string str) {
    m_FileName.clear();
    Initialize(std::move(str), false);
}

void INIParser::Initialize(std::string iniString, bool AutoFlush) {
    m_iniString = std::move(iniString);
    m_AutoFlush = AutoFlush;
    Refresh();
}

void INIParser::Flush() {
    const std::lock_guard lock(m_Lock);
    PerformFlush();
}

void INIParser::Close() {
    const std::lock_guard lock(m_Lock);
    PerformFlush();
    m_FileName.clear();
    m_iniString.clear();
}

void INIParser::Refresh() {
    const std::lock_guard lock(m_Lock);
    m_Sections.clear();
    m_Modified.clear();
    Section* current = nullptr;
    for (const std::string_view line : TrimmedLines(m_iniString)) {
        std::string key;
        std::string value;
        if (const std::optional<std::string> name = ParseSectionName(line))
            current = m_Sections.contains(*name) ? nullptr : &m_Sections[*name];
        else if (current && ParseKeyValuePair(line, key, value))
            current->emplace(key, value);
    }
    m_pLoaded = m_Sections;
}

std::optional<std::string> INIParser::Find(const std::string& sectionName, const std::string& key) const {
    const std::lock_guard lock(m_Lock);
    const Section* section = FindSection(m_Sections, sectionName);
    return Has(section, key) ? std::optional(section->at(key)) : std::nullopt;
}

bool INIParser::IsSectionExists(const std::string& SectionName) const {
    const std::lock_guard lock(m_Lock);
    return m_Sections.contains(SectionName);
}

bool INIParser::IsKeyExists(const std::string& SectionName, const std::string& Key) const {
    return Find(SectionName, Key).has_value();
}

INIParser::Section* INIParser::ReadSection(const std::string& SectionName) {
    const std::lock_guard lock(m_Lock);
    return FindSection(m_Sections, SectionName);
}

std::string INIParser::ReadValue(const std::string& SectionName, const std::string& Key,
                                 std::string_view DefaultValue) const {
    return Find(SectionName, Key).value_or(std::string(DefaultValue));
}

void INIParser::WriteValue(const std::string& SectionName, const std::string& Key, std::string_view Value) {
    const std::lock_guard lock(m_Lock);
    m_Sections[SectionName][Key] = Value;
    m_Modified[SectionName][Key] = Value;
    OnChanged();
}

void INIParser::SectionDelete(const std::string& SectionName) {
    const std::lock_guard lock(m_Lock);
    m_Modified.erase(SectionName);
    if (m_Sections.erase(SectionName))
        OnChanged();
}

void INIParser::KeyDelete(const std::string& SectionName, const std::string& Key) {
    const std::lock_guard lock(m_Lock);
    if (!IsKeyExists(SectionName, Key))
        return;
    m_Sections[SectionName].erase(Key);
    if (Section* pending = FindSection(m_Modified, SectionName))
        pending->erase(Key);
    OnChanged();
}

void INIParser::OnChanged() {
    m_CacheModified = true;
    if (m_AutoFlush)
        PerformFlush();
}

void INIParser::PerformFlush() {
    if (!std::exchange(m_CacheModified, false))
        return;
    m_iniString = MergeChanges();
    m_Modified.clear();
    m_pLoaded = m_Sections;
    if (!m_FileName.empty())
        WriteFile(m_FileName, m_iniString);
}

std::string INIParser::MergeChanges() {
    std::string text;
    Section* pending = nullptr;
    const Section* contents = nullptr;
    const Section* loaded = nullptr;
    bool sectionDeleted = false;
    const auto endSection = [&] {
        if (!pending || pending->empty())
            return;
        text.erase(text.find_last_not_of('\n') + 1).push_back('\n');
        AppendKeys(text, *pending);
        text += '\n';
    };

    for (const std::string_view line : TrimmedLines(m_iniString)) {
        std::string key;
        std::string value;
        bool keyDeleted = false;
        if (const std::optional<std::string> name = ParseSectionName(line)) {
            endSection();
            pending = FindSection(m_Modified, *name);
            contents = FindSection(m_Sections, *name);
            loaded = FindSection(m_pLoaded, *name);
            sectionDeleted = !contents;
        } else if (ParseKeyValuePair(line, key, value)) {
            if (Has(pending, key)) {
                text += key + '=' + pending->at(key) + '\n';
                pending->erase(key);
                continue;
            }
            keyDeleted = Has(loaded, key) && !Has(contents, key);
        }
        if (isComment(line) || !(sectionDeleted || keyDeleted))
            text.append(line).push_back('\n');
    }
    endSection();

    for (auto section = m_Modified.begin(); section != m_Modified.end(); ++section) {
        if (!section->second.empty()) {
            text += "\n[" + section->first + "]\n";
            AppendKeys(text, section.value());
        }
    }
    return text;
}

std::optional<std::string> INIParser::ParseSectionName(std::string_view line) {
    if (line.size() < 3 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return std::string(line.substr(1, line.size() - 2));
}

bool INIParser::ParseKeyValuePair(std::string_view line, std::string& Key, std::string& Value) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.front() == ';')
        return false;
    Key = StringUtil::Trim(line.substr(0, equals));
    Value = StringUtil::Trim(line.substr(equals + 1));
    return !Key.empty();
}

bool INIParser::isComment(std::string_view line) {
    std::string key;
    std::string value;
    return !ParseSectionName(line) && !ParseKeyValuePair(line, key, value);
}

std::string INIParser::EncodeByteArray(const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes)
        text += ToText(byte, "X2");
    return StringUtil::ToLower(text);
}

std::optional<INIParser::Bytes> INIParser::DecodeByteArray(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

std::string INIParser::Encode(double value) {
    return ToText(value);
}

bool INIParser::Decode(std::string_view text, bool& value) {
    int number = 0;
    const bool parsed = StringUtil::TryToInt(text, number);
    value = number != 0;
    return parsed;
}

bool INIParser::Decode(std::string_view text, int& value) {
    int64_t wide = 0;
    const bool parsed = Decode(text, wide);
    value = static_cast<int>(wide);
    return parsed && value == wide;
}

bool INIParser::Decode(std::string_view text, int64_t& value) {
    try {
        const Decimal number = Decimal::Parse(PlainNumber(text));
        value = number.Truncate().ToLong();
        return number == Decimal(value);
    } catch (const std::exception&) {
        return false;
    }
}

bool INIParser::Decode(std::string_view text, double& value) {
    return StringUtil::ToDouble(PlainNumber(text), value);
}

bool INIParser::Decode(std::string_view text, Bytes& value) {
    const std::optional<Bytes> bytes = DecodeByteArray(text);
    value = bytes.value_or(Bytes());
    return bytes.has_value();
}

// Month first, or year first; the time of day may be left out.
bool INIParser::Decode(std::string_view text, DateTime& value) {
    std::string spaced(text);
    std::replace_if(
        spaced.begin(), spaced.end(), [](char c) { return c == '/' || c == '-' || c == ':' || c == 'T'; }, ' ');
    try {
        std::vector<int> parts;
        for (const std::string_view part : StringUtil::Split(spaced, ' ')) {
            if (!part.empty())
                parts.push_back(StringUtil::ToInt(part));
        }
        if (parts.size() < 3 || parts.size() > 6)
            return false;
        parts.resize(6);
        if (parts[0] <= 12)
            std::rotate(parts.begin(), parts.begin() + 2, parts.begin() + 3);
        value = DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qv
