#include "core/numbers/Decimal.h"

#include "core/text/StringUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace qv {
namespace {

constexpr int kMaxScale = 28;

const BigInteger& MantissaLimit() {
    static const BigInteger kLimit = BigInteger(int64_t{1} << 48) * (int64_t{1} << 48);
    return kLimit;
}

BigInteger DropDigits(const BigInteger& value, int count) {
    const BigInteger unit = BigInteger::PowerOfTen(count);
    const BigInteger kept = value / unit;
    const auto half = (value % unit).Abs() * 2 <=> unit;
    const bool away = half > 0 || (half == 0 && kept % 2 != 0);
    return away ? kept + (value < 0 ? -1 : 1) : kept;
}

} // namespace

Decimal::Decimal(BigInteger mantissa, int scale) {
    if (scale < 0)
        mantissa = mantissa * BigInteger::PowerOfTen(-std::exchange(scale, 0));
    for (int dropped = std::max(scale - kMaxScale, 0); dropped <= scale; ++dropped) {
        m_pMantissa = dropped == 0 ? mantissa : DropDigits(mantissa, dropped);
        m_nScale = scale - dropped;
        if (m_pMantissa.Abs() < MantissaLimit())
            return;
    }
    throw std::overflow_error("the number is too large for a decimal");
}

Decimal Decimal::FromReal(double value, int significantDigits) {
    if (!std::isfinite(value))
        throw std::overflow_error("the number is too large for a decimal");
    return Parse(fmt::format("{:.{}e}", value, significantDigits - 1)).Trimmed();
}

Decimal Decimal::Parse(std::string_view text) {
    constexpr int kMaxExponent = 1000;
    text = StringUtil::Trim(text);
    int exponent = 0;
    const size_t mark = text.find_first_of("eE");
    if (text.find_first_not_of("+-.0123456789eE") != std::string_view::npos ||
        (mark != std::string_view::npos && !StringUtil::TryToInt(text.substr(mark + 1), exponent)))
        throw std::invalid_argument("the text is not a number");

    std::string digits(text.substr(0, mark));
    int scale = 0;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        if (digits.find_first_of("+-", point) != std::string::npos)
            throw std::invalid_argument("the text is not a number");
        digits.erase(point, 1);
        scale = static_cast<int>(digits.size() - point);
    }
    return Decimal(BigInteger::Parse(digits), scale - std::clamp(exponent, -kMaxExponent, kMaxExponent));
}

Decimal Decimal::Trimmed() const {
    Decimal trimmed = *this;
    for (; trimmed.m_nScale > 0 && trimmed.m_pMantissa % 10 == 0; --trimmed.m_nScale)
        trimmed.m_pMantissa = trimmed.m_pMantissa / 10;
    return trimmed;
}

std::string Decimal::ToString() const {
    std::string text = fmt::format("{:0>{}}", m_pMantissa.Abs().ToString(), m_nScale + 1);
    if (m_nScale > 0)
        text.insert(text.size() - static_cast<size_t>(m_nScale), 1, '.');
    return m_pMantissa < 0 ? "-" + text : text;
}

double Decimal::ToDouble() const {
    return StringUtil::ToDouble(ToString());
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int scale = std::max(m_nScale, other.m_nScale);
    return Decimal(MantissaAt(scale) + other.MantissaAt(scale), scale);
}

Decimal Decimal::operator*(const Decimal& other) const {
    return Decimal(m_pMantissa * other.m_pMantissa, m_nScale + other.m_nScale);
}

Decimal Decimal::operator/(const Decimal& other) const {
    constexpr int kWorkingScale = 2 * kMaxScale;
    return Decimal(MantissaAt(kWorkingScale + other.m_nScale) / other.m_pMantissa, kWorkingScale).Trimmed();
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    return MantissaAt(kMaxScale) <=> other.MantissaAt(kMaxScale);
}

} // namespace qv
