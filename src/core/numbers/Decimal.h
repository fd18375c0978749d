#pragma once

#include "core/numbers/BigInteger.h"

namespace qv {

/// An exact decimal fraction: a whole number of up to 96 bits (28 or 29 digits) with up to 28 of its digits behind
/// the point. What does not fit behind the point is rounded, halves to even; what does not fit before it raises
/// `std::overflow_error`.
class Decimal {
public:
    /// `mantissa` divided by ten to the power of `scale`.
    explicit Decimal(BigInteger mantissa = 0, int scale = 0);

    /// To 15 significant digits, without trailing zeros.
    static Decimal FromDouble(double value) { return FromReal(value, 15); }
    /// To 7 significant digits, without trailing zeros.
    static Decimal FromFloat(float value) { return FromReal(value, 7); }
    /// An optional sign, digits with an optional point, an optional exponent. Raises `std::invalid_argument`.
    static Decimal Parse(std::string_view text);

    /// Positional, never with an exponent.
    std::string ToString() const;
    double ToDouble() const;
    /// Toward zero.
    BigInteger Truncate() const { return m_pMantissa / BigInteger::PowerOfTen(m_nScale); }
    Decimal Abs() const { return Decimal(m_pMantissa.Abs(), m_nScale); }

    Decimal operator-() const { return Decimal(-m_pMantissa, m_nScale); }
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal operator/(const Decimal& other) const;
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    static Decimal FromReal(double value, int significantDigits);
    BigInteger MantissaAt(int scale) const { return m_pMantissa * BigInteger::PowerOfTen(scale - m_nScale); }
    Decimal Trimmed() const;

    BigInteger m_pMantissa;
    int m_nScale = 0;
};

} // namespace qv
