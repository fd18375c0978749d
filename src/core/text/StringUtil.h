#pragma once

#include "engine/base/Ascii.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Decimal;

/// Splitting, parsing and small display texts. Numbers are read in the invariant format, with white space allowed
/// around them. The strict parsers raise `std::invalid_argument`, whose text never quotes the input; the forms with a
/// result parameter give false and 0.
class StringUtil {
public:
    /// Distinct keys, in the order of the text.
    using StringDict = std::vector<std::pair<std::string, int>>;

    /// True when either text ends with the other.
    static bool EndsWithNonAlloc(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }
    /// True when either text starts with the other.
    static bool StartsWithNonAlloc(std::string_view a, std::string_view b) {
        return a.starts_with(b) || b.starts_with(a);
    }
    static void JoinStringWithComma(std::string& a, std::string_view b) { a.append(b).push_back(','); }
    static void JoinStringWithComma(std::string& a, int64_t b) { JoinStringWithComma(a, std::to_string(b)); }

    static std::string_view Trim(std::string_view s);
    /// Changes the ASCII letters alone.
    static std::string ToLower(std::string_view s) { return AsciiLower(s); }
    /// Keeps empty parts, so there is always one more part than there are separators.
    static std::vector<std::string_view> Split(std::string_view s, char separator);

    /// "x,y"; zero without a comma.
    static Vec2 GetVector2(std::string_view s);
    /// A bad part is logged and reads 0.
    static std::vector<int> SplitInt(std::string_view s, char separator);
    static std::vector<float> SplitFloat(std::string_view s, char separator);
    /// Entries with a bad number are skipped; one without `separator2`, or a repeated key, raises.
    static StringDict SplitStringDict(std::string_view str, char separator1, char separator2);
    static std::map<int, int> SplitIntDict(std::string_view str, char separator1, char separator2);
    /// Two whole numbers.
    static Vec2 PathParseVector(std::string_view s, char separator);
    static std::vector<Vec2> PathParseVectorList(std::string_view s, char separator1, char separator2);
    /// "1,2;3,4".
    static std::string VectorListToString(const std::vector<Vec2>& list);

    static int ToInt(std::string_view s);
    static int64_t ToLong(std::string_view s);
    static bool TryToInt(std::string_view s, int& result);
    static bool TryToLong(std::string_view s, int64_t& result);
    static bool TryToUInt(std::string_view s, uint32_t& result);
    static bool TryToULong(std::string_view s, uint64_t& result);
    /// Group separators and an exponent are allowed.
    static float ToFloat(std::string_view s);
    static double ToDouble(std::string_view s);
    static bool ToFloat(std::string_view s, float& result);
    static bool ToDouble(std::string_view s, double& result);
    /// Group separators and a trailing sign are allowed, an exponent is not.
    static Decimal ToDecimal(std::string_view s);
    static bool ToDecimal(std::string_view s, Decimal& result);

    /// A share as a percentage: 0.125 is "12.5%".
    static std::string GetPermaillage(float f);
    /// "01:05".
    static std::string FormatMinuteTime(int sec);
    /// "1:02:05".
    static std::string FormatHourTime(int sec);
    static int GetLastNum(int value);
    /// Raises for a negative value.
    static int GetFirstNum(int value);
    /// All three raise for an empty text or part. The first also lowers the other letters.
    static std::string FirstUperCase(std::string_view s) { return FirstUperCaseEx(ToLower(s)); }
    static std::string FirstUperCaseEx(std::string_view s);
    static std::string FirstUperCaseBySplit(std::string_view s, char split);
};

} // namespace qv
