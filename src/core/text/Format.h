#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

/// One argument of `Format`: a number, an enumeration (shown as its number), a flag ("True", "False"), a text, or
/// anything with a `ToString`. It only refers to a text or an object, so it must not outlive it.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : m_pValue(&value), m_pWrite(&Write<T>) {}

    std::string ToText(std::string_view specifier) const { return m_pWrite(m_pValue, specifier); }

private:
    static std::string WriteInteger(uint64_t bits, bool negative, size_t bytes, std::string_view specifier);
    static std::string WriteReal(double value, bool single, std::string_view specifier);

    template <class T>
    static std::string Write(const void* pointer, [[maybe_unused]] std::string_view specifier) {
        const T& value = *static_cast<const T*>(pointer);
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, value);
        else if constexpr (std::is_enum_v<T>)
            return FormatArg(+static_cast<std::underlying_type_t<T>>(value)).ToText(specifier);
        else if constexpr (std::is_integral_v<T>)
            return WriteInteger(static_cast<uint64_t>(value), value < T(), sizeof value, specifier);
        else if constexpr (std::is_floating_point_v<T>)
            return WriteReal(value, std::is_same_v<T, float>, specifier);
        else if constexpr (std::is_pointer_v<T>)
            return value ? value : "";
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { value.ToString(specifier); })
            return value.ToString(specifier);
        else
            return value.ToString();
    }

    const void* m_pValue;
    std::string (*m_pWrite)(const void*, std::string_view);
};

using FormatArgs = std::span<const FormatArg>;

/// `Format` for a list of arguments made at run time.
std::string FormatList(std::string_view format, FormatArgs args);

/// Fills in `{index}`, `{index,width}` and `{index:specifier}`; "{{" and "}}" are braces. Formats come from tables
/// and from the server, so none can fail: a malformed placeholder, or one without its argument, stays as it is.
///
///     D2  at least two digits      X6  hexadecimal         F2  two decimals      N0  grouped thousands
///     0.##, #.00  a pattern, in which 0 is a digit and # a digit that is left out when it is a needless zero
///
/// Numbers never depend on the locale. A real is shown in the fewest digits that read back as the same value, and
/// those digits are what a specifier rounds, halves away from zero.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{args...});
}

/// One value as `Format` shows it: `ToText(1.5f, "F2")` is "1.50".
template <class T>
std::string ToText(const T& value, std::string_view specifier = {}) {
    return FormatArg(value).ToText(specifier);
}

} // namespace qv
