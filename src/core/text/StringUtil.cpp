#include "core/text/StringUtil.h"

#include "core/log/Logger.h"
#include "core/numbers/Decimal.h"
#include "core/text/Format.h"

#include <fmt/format.h>

#include <charconv>

namespace qv {
namespace {

template <class Number>
bool TryParse(std::string_view text, Number& result) {
    text = StringUtil::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, result);
    const bool ok = parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(result);
    if (!ok)
        result = 0;
    return ok;
}

/// A separator counts only after a digit and before the point.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        const bool inWholePart = plain.find_first_of(".eE") == std::string::npos;
        if (c != ',' || !inWholePart || plain.empty() || plain.back() < '0' || plain.back() > '9')
            plain += c;
    }
    return plain;
}

template <class Number>
Number Require(std::string_view text, bool (*parse)(std::string_view, Number&)) {
    Number result{};
    if (!parse(text, result))
        throw std::invalid_argument("the text is not a number, or the number is out of range");
    return result;
}

template <class Number>
std::vector<Number> SplitNumbers(std::string_view text, char separator, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string_view part : StringUtil::Split(text, separator)) {
        numbers.push_back(0);
        Logger::Guard([&] { numbers.back() = parse(part); });
    }
    return numbers;
}

std::string_view SecondPart(const std::vector<std::string_view>& parts) {
    if (parts.size() < 2)
        throw std::out_of_range("an entry of the list lacks its second part");
    return parts[1];
}

[[noreturn]] void FailOnRepeatedKey(std::string_view key) {
    throw std::invalid_argument(Format("the key '{0}' stands twice in the list", key));
}

} // namespace

std::string_view StringUtil::Trim(std::string_view s) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    s.remove_prefix(std::min(s.find_first_not_of(kWhiteSpace), s.size()));
    return s.substr(0, s.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> StringUtil::Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = 0; (end = s.find(separator)) != std::string_view::npos; s.remove_prefix(end + 1))
        parts.push_back(s.substr(0, end));
    parts.push_back(s);
    return parts;
}

Vec2 StringUtil::GetVector2(std::string_view s) {
    const auto parts = Split(s, ',');
    return parts.size() < 2 ? Vec2{} : Vec2{ToFloat(parts[0]), ToFloat(parts[1])};
}

std::vector<int> StringUtil::SplitInt(std::string_view s, char separator) {
    return SplitNumbers<int>(s, separator, &ToInt);
}

std::vector<float> StringUtil::SplitFloat(std::string_view s, char separator) {
    return SplitNumbers<float>(s, separator, &ToFloat);
}

StringUtil::StringDict StringUtil::SplitStringDict(std::string_view str, char separator1, char separator2) {
    StringDict dict;
    for (const std::string_view entry : Split(str, separator1)) {
        const auto parts = Split(entry, separator2);
        int value = 0;
        if (!TryToInt(SecondPart(parts), value))
            continue;
        if (std::any_of(dict.begin(), dict.end(), [&](const auto& held) { return held.first == parts[0]; }))
            FailOnRepeatedKey(parts[0]);
        dict.emplace_back(parts[0], value);
    }
    return dict;
}

std::map<int, int> StringUtil::SplitIntDict(std::string_view str, char separator1, char separator2) {
    std::map<int, int> dict;
    for (const std::string_view entry : Split(str, separator1)) {
        const auto parts = Split(entry, separator2);
        int key = 0;
        int value = 0;
        if (TryToInt(parts[0], key) && TryToInt(SecondPart(parts), value) && !dict.emplace(key, value).second)
            FailOnRepeatedKey(parts[0]);
    }
    return dict;
}

Vec2 StringUtil::PathParseVector(std::string_view s, char separator) {
    const auto parts = Split(s, separator);
    return {static_cast<float>(ToInt(parts[0])), static_cast<float>(ToInt(SecondPart(parts)))};
}

std::vector<Vec2> StringUtil::PathParseVectorList(std::string_view s, char separator1, char separator2) {
    std::vector<Vec2> points;
    for (const std::string_view entry : Split(s, separator1))
        points.push_back(PathParseVector(entry, separator2));
    return points;
}

std::string StringUtil::VectorListToString(const std::vector<Vec2>& list) {
    std::string text;
    for (const Vec2 point : list)
        text += Format("{0}{1},{2}", text.empty() ? "" : ";", point.x, point.y);
    return text;
}

int StringUtil::ToInt(std::string_view s) {
    return Require<int>(s, &TryToInt);
}
int64_t StringUtil::ToLong(std::string_view s) {
    return Require<int64_t>(s, &TryToLong);
}
float StringUtil::ToFloat(std::string_view s) {
    return Require<float>(s, &ToFloat);
}
double StringUtil::ToDouble(std::string_view s) {
    return Require<double>(s, &ToDouble);
}
Decimal StringUtil::ToDecimal(std::string_view s) {
    return Require<Decimal>(s, &ToDecimal);
}

bool StringUtil::TryToInt(std::string_view s, int& result) {
    return TryParse(s, result);
}
bool StringUtil::TryToLong(std::string_view s, int64_t& result) {
    return TryParse(s, result);
}
bool StringUtil::TryToUInt(std::string_view s, uint32_t& result) {
    return TryParse(s, result);
}
bool StringUtil::TryToULong(std::string_view s, uint64_t& result) {
    return TryParse(s, result);
}
bool StringUtil::ToFloat(std::string_view s, float& result) {
    return TryParse(WithoutGroupSeparators(s), result);
}
bool StringUtil::ToDouble(std::string_view s, double& result) {
    return TryParse(WithoutGroupSeparators(s), result);
}

bool StringUtil::ToDecimal(std::string_view s, Decimal& result) {
    std::string text = WithoutGroupSeparators(Trim(s));
    if (text.ends_with('-') || text.ends_with('+'))
        std::rotate(text.begin(), text.end() - 1, text.end());
    result = Decimal();
    if (text.find_first_of("eE") != std::string::npos)
        return false;
    try {
        result = Decimal::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string StringUtil::GetPermaillage(float f) {
    return fmt::format("{:.7G}%", f * 100);
}

std::string StringUtil::FormatMinuteTime(int sec) {
    return Format("{0:D2}:{1:D2}", sec / 60, sec % 60);
}

std::string StringUtil::FormatHourTime(int sec) {
    return Format("{0}:{1:D2}:{2:D2}", sec / 3600, sec % 3600 / 60, sec % 60);
}

int StringUtil::GetLastNum(int value) {
    return std::abs(value % 10);
}

int StringUtil::GetFirstNum(int value) {
    return ToInt(std::to_string(value).substr(0, 1));
}

std::string StringUtil::FirstUperCaseEx(std::string_view s) {
    if (s.empty())
        throw std::invalid_argument("an empty text has no first letter");
    std::string text(s);
    if (text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string StringUtil::FirstUperCaseBySplit(std::string_view s, char split) {
    std::string text;
    for (const std::string_view part : Split(s, split))
        text += FirstUperCaseEx(part);
    return text;
}

} // namespace qv
