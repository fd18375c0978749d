#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

/// A signed integer of any size. Division truncates toward zero, and raises for a zero divisor.
class BigInteger {
public:
    BigInteger(int64_t value = 0);

    /// Decimal digits with an optional sign and white space around. Raises `std::invalid_argument`.
    static BigInteger Parse(std::string_view text);
    static BigInteger PowerOfTen(int exponent);

    std::string ToString() const;
    /// Raises `std::out_of_range` when it does not fit.
    int64_t ToLong() const;
    BigInteger Abs() const { return *this < 0 ? -*this : *this; }

    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger operator+(const BigInteger& other) const;
    BigInteger operator-(const BigInteger& other) const;
    BigInteger operator*(const BigInteger& other) const;
    BigInteger operator/(const BigInteger& other) const;
    BigInteger operator%(const BigInteger& other) const { return *this - *this / other * other; }
    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return (*this <=> other) == 0; }

private:
    struct Digits;

    explicit BigInteger(Digits digits);
    const Digits& Value() const;

    /// None for zero.
    std::shared_ptr<const Digits> m_pDigits;
};

} // namespace qv
