#include "core/numbers/NumberHelper.h"

#include "core/text/Format.h"
#include "core/text/StringUtil.h"
#include "engine/base/Random.h"

namespace qv {
namespace {

template <class Real>
Real RandomRealIgnoringZero(Real min, Real max) {
    if (NumberHelper::IsEqual(min, Real{0}))
        return max;
    if (!(max > 0) || NumberHelper::IsEqual(min, max))
        return min;
    return NumberHelper::Random(min, max);
}

} // namespace

std::string_view NumberHelper::GetNumberUnitString(NumberUnit unit) {
    static constexpr std::array kSuffixes{"", "K", "M", "B", "T", "Qa", "Qb", "Qc", "Qd", "Qe", "Qf", "Qg", "Qh", "Qi"};
    const auto index = static_cast<size_t>(unit);
    return index < kSuffixes.size() ? kSuffixes[index] : "";
}

std::string NumberHelper::FromatToString(BigInteger v, int nThreshold) {
    if (v < nThreshold)
        return v.ToString();
    const int sign = v < 0 ? -1 : 1;
    v = v.Abs();

    int unit = 0;
    int64_t rest = 0;
    for (; unit < static_cast<int>(NumberUnit::Qi) && v >= 1000; ++unit) {
        rest = (v % 1000).ToLong();
        v = v / 1000;
    }
    const int64_t whole = (v % (int64_t{1} << 31)).ToLong();
    const std::string_view suffix = GetNumberUnitString(static_cast<NumberUnit>(unit));
    if (whole >= 100)
        return Format("{0}{1}", whole * sign, suffix);
    const float shown = (static_cast<float>(rest) / 1000 + static_cast<float>(whole)) * static_cast<float>(sign);
    return Format(whole >= 10 ? "{0:##.0}{1}" : "{0:#.00}{1}", shown, suffix);
}

BigInteger NumberHelper::Multiply(const BigInteger& v, double multiplier, int scale) {
    return v * SaturateCast<int64_t>(multiplier * scale) / scale;
}

BigInteger NumberHelper::Divide(const BigInteger& v, double divisor, int scale) {
    return v * scale / SaturateCast<int64_t>(divisor * scale);
}

double NumberHelper::StringToDouble(std::string_view s) {
    if (s.find(',') != std::string_view::npos)
        throw std::invalid_argument("the text is not a number");
    return StringUtil::ToDouble(s);
}

bool NumberHelper::IsEqual(float x, float y) {
    return double{std::abs(x - y)} <= 1e-6;
}
bool NumberHelper::IsEqual(double x, double y) {
    return std::abs(x - y) <= 1e-11;
}
bool NumberHelper::IsEqual(const Decimal& x, const Decimal& y) {
    return (x - y).Abs() <= Decimal(1, 16);
}

int NumberHelper::RandomIgnoreZero(int min, int max) {
    if (min == 0)
        return max;
    if (max == 0)
        return min;
    if (min > max)
        throw std::out_of_range("the range ends before it starts");
    return qv::Random::Shared().Range(min, max);
}

float NumberHelper::RandomIgnoreZero(float min, float max) {
    return RandomRealIgnoringZero(min, max);
}
double NumberHelper::RandomIgnoreZero(double min, double max) {
    return RandomRealIgnoringZero(min, max);
}

double NumberHelper::Random(double min, double max) {
    return min + qv::Random::Shared().Value() * (max - min);
}

} // namespace qv
