#include "core/numbers/BigInteger.h"

#include "core/text/StringUtil.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace qv {

struct BigInteger::Digits {
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off> number;
};

BigInteger::BigInteger(int64_t value) : BigInteger(Digits{value}) {}

BigInteger::BigInteger(Digits digits)
    : m_pDigits(digits.number.is_zero() ? nullptr : std::make_shared<Digits>(std::move(digits))) {}

const BigInteger::Digits& BigInteger::Value() const {
    static const Digits kZero;
    return m_pDigits ? *m_pDigits : kZero;
}

BigInteger BigInteger::Parse(std::string_view text) {
    text = StringUtil::Trim(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+'));
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("the text is not a whole number");

    // The library's own reader takes a leading zero for octal.
    Digits digits;
    for (const char digit : text)
        digits.number = digits.number * 10 + (digit - '0');
    return BigInteger(Digits{negative ? -digits.number : digits.number});
}

BigInteger BigInteger::PowerOfTen(int exponent) {
    return Parse("1" + std::string(std::max(exponent, 0), '0'));
}

std::string BigInteger::ToString() const {
    return Value().number.str();
}

int64_t BigInteger::ToLong() const {
    if (Value().number < INT64_MIN || Value().number > INT64_MAX)
        throw std::out_of_range("the number does not fit 64 bits");
    return Value().number.convert_to<int64_t>();
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    return BigInteger(Digits{Value().number + other.Value().number});
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
    return BigInteger(Digits{Value().number - other.Value().number});
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
    return BigInteger(Digits{Value().number * other.Value().number});
}

BigInteger BigInteger::operator/(const BigInteger& other) const {
    if (other == 0)
        throw std::domain_error("division by zero");
    return BigInteger(Digits{Value().number / other.Value().number});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    return Value().number.compare(other.Value().number) <=> 0;
}

} // namespace qv
