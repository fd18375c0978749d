#pragma once

#include "core/numbers/Decimal.h"

namespace qv {

/// Large numbers for display, fixed-point scaling, exact number texts, tolerant equality and random ranges.
class NumberHelper {
public:
    /// Each is a thousand times the one before.
    enum class NumberUnit { N, K, M, B, T, Qa, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi };

    /// Plain digits below the threshold; from there on three digits and a unit, such as "12.3K".
    static std::string FromatToString(BigInteger v, int nThreshold);

    // The real factor counts only to one part in the scale of the name (FP: ten million), and results truncate.
    static BigInteger MultiplyFP(const BigInteger& v, float multiplier) { return MultiplyDP10000000(v, multiplier); }
    static BigInteger MultiplyFP100(const BigInteger& v, float multiplier) { return MultiplyDP100(v, multiplier); }
    static BigInteger MultiplyFP1000(const BigInteger& v, float multiplier) { return MultiplyDP1000(v, multiplier); }
    static BigInteger MultiplyDP10000000(const BigInteger& v, double by) { return Multiply(v, by, 10'000'000); }
    static BigInteger MultiplyDP100(const BigInteger& v, double by) { return Multiply(v, by, 100); }
    static BigInteger MultiplyDP1000(const BigInteger& v, double by) { return Multiply(v, by, 1000); }
    static BigInteger DivideFP(const BigInteger& v, float divisor) { return DivideDP10000000(v, divisor); }
    static BigInteger DivideFP100(const BigInteger& v, float divisor) { return DivideDP100(v, divisor); }
    static BigInteger DivideFP1000(const BigInteger& v, float divisor) { return DivideDP1000(v, divisor); }
    static BigInteger DivideDP10000000(const BigInteger& v, double by) { return Divide(v, by, 10'000'000); }
    static BigInteger DivideDP100(const BigInteger& v, double by) { return Divide(v, by, 100); }
    static BigInteger DivideDP1000(const BigInteger& v, double by) { return Divide(v, by, 1000); }

    /// No group separators. Raises for a text that is not a number.
    static double StringToDouble(std::string_view s);
    static Decimal StringToNumber(std::string_view s) { return Decimal::Parse(s); }
    /// Never with an exponent. Raises for NaN and beyond about 7.9e28.
    static std::string NumberToString(double v) { return Decimal::FromDouble(v).ToString(); }
    static std::string NumberToString(float v) { return Decimal::FromFloat(v).ToString(); }
    static std::string NumberToString(const Decimal& v) { return v.ToString(); }

    /// Within 1e-6, 1e-11 and 1e-16.
    static bool IsEqual(float x, float y);
    static bool IsEqual(double x, double y);
    static bool IsEqual(const Decimal& x, const Decimal& y);

    /// In [min, max); a bound of 0 counts as absent, and gives the other. The integer form raises for min > max.
    static int RandomIgnoreZero(int min, int max);
    static float RandomIgnoreZero(float min, float max);
    static double RandomIgnoreZero(double min, double max);
    static float Random(float min, float max) { return static_cast<float>(Random(double{min}, double{max})); }
    static double Random(double min, double max);

    static void TestNumberFormat() {}

private:
    static std::string_view GetNumberUnitString(NumberUnit unit);
    static BigInteger Multiply(const BigInteger& v, double multiplier, int scale);
    static BigInteger Divide(const BigInteger& v, double divisor, int scale);
};

} // namespace qv
