/*
 * Pins down the number helpers by exact results: shortened display texts, multiplication and
 * division by a factor cut to hundredths, conversion between numbers and text, random ranges and
 * uniform acceleration. Expected values are literals worked out by hand, many of them chosen at a
 * point where rounding, truncation or a limit changes the answer.
 */
#include "core/numbers/NumberHelper.h"
#include "core/numbers/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace qv {
namespace {

TEST(NumberHelper, LargeNumbersShowThreeDigitsAndAUnit) {
    // The threshold decides first: a value below it is written in full, so -5000 stays whole
    // against 0 but shrinks against -1000000. From the threshold on, decimals are rounded (1.999K
    // gives 2.00K) but a three-digit whole part is cut (999.999K gives 999K). The last case stays
    // at Qi with four digits instead of moving to a further unit.
    const std::tuple<BigInteger, int, const char*> cases[] = {
        {9999, 10000, "9999"},
        {10000, 10000, "10.0K"},
        {12345, 10000, "12.3K"},
        {999999, 10000, "999K"},
        {1234567, 10000, "1.23M"},
        {1999, 0, "2.00K"},
        {50, 0, "50.0"},
        {0, 0, ".00"},
        {-5000, 0, "-5000"},
        {-5000, -1000000, "-5.00K"},
        {BigInteger::PowerOfTen(42), 10000, "1000Qi"},
    };
    for (const auto& [value, threshold, text] : cases)
        EXPECT_EQ(NumberHelper::FromatToString(value, threshold), text);
}

TEST(NumberHelper, AFactorCountsOnlyToItsScale) {
    // The float lies just under 0.29, so its hundredths are cut to 28 and 1000 * 28 / 100 gives
    // 280. In the next line -1501.5 is cut towards zero.
    EXPECT_EQ(NumberHelper::MultiplyFP100(1000, 0.29f).ToLong(), 280);
    EXPECT_EQ(NumberHelper::MultiplyDP100(-1001, 1.5).ToLong(), -1501);
    EXPECT_EQ(NumberHelper::DivideDP100(1000, 0.5).ToLong(), 2000);
    // 0.004 has no whole hundredth, which leaves a divisor of zero.
    EXPECT_THROW(NumberHelper::DivideDP100(1000, 0.004), std::domain_error);
    EXPECT_EQ(BigInteger::Parse(" -010 ").ToLong(), -10);
}

TEST(NumberHelper, NumberTextsAreExactAndPositional) {
    EXPECT_EQ(NumberHelper::NumberToString(0.1f), "0.1");
    EXPECT_EQ(NumberHelper::NumberToString(1e-5), "0.00001");
    EXPECT_EQ(NumberHelper::NumberToString(-1e20), "-100000000000000000000");
    EXPECT_EQ(NumberHelper::NumberToString(0.0), "0");
    // The trailing zero survives, so the parsed value keeps its number of decimals.
    EXPECT_EQ(NumberHelper::NumberToString(NumberHelper::StringToNumber("2.50")), "2.50");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
    // FromFloat takes the float as 0.29 exactly, hence 2900 and not 2899, unlike the factor 0.29f
    // in the test above.
    EXPECT_EQ((Decimal::FromFloat(0.29f) * Decimal(10000)).Truncate().ToLong(), 2900);
    EXPECT_THROW(NumberHelper::NumberToString(8e28), std::overflow_error);
    EXPECT_THROW(NumberHelper::NumberToString(std::nan("")), std::overflow_error);

    EXPECT_EQ(NumberHelper::StringToDouble(" +1e3 "), 1000);
    for (const char* bad : {"", "1,5", "1.2.3", "e3", ".-5", "nan", "1 2"}) {
        EXPECT_THROW(NumberHelper::StringToDouble(bad), std::invalid_argument) << bad;
        EXPECT_THROW(NumberHelper::StringToNumber(bad), std::invalid_argument) << bad;
    }
}

TEST(NumberHelper, RandomRangesIgnoreAZeroBoundAndVaryWithinOneTick) {
    EXPECT_EQ(NumberHelper::RandomIgnoreZero(0, 7), 7);
    EXPECT_EQ(NumberHelper::RandomIgnoreZero(3, 0), 3);
    EXPECT_EQ(NumberHelper::RandomIgnoreZero(4, 4), 4);
    EXPECT_EQ(NumberHelper::RandomIgnoreZero(2.0, -1.0), 2.0);
    // Two non-zero bounds in the wrong order are an error, not swapped.
    EXPECT_THROW(NumberHelper::RandomIgnoreZero(5, 2), std::out_of_range);

    std::set<int> seen;
    // The upper bound is excluded, so 4 must not turn up. With an even spread, 200 draws miss a
    // given value with a chance of (2/3)^200, which is next to nothing.
    for (int i = 0; i < 200; ++i)
        seen.insert(NumberHelper::RandomIgnoreZero(1, 4));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
}

TEST(MathUtil, TheAccelerationCoversTheDistanceInItsTime) {
    // Starts at -1 so that the 0 expected below proves the call wrote it.
    float seconds = -1;
    EXPECT_EQ(MathUtil::CalcAccelerateSpeed(10, 2, 2, seconds), 0);
    EXPECT_EQ(seconds, 0);
    // The mean speed is (150 + 600) / 2 = 375, so 3000 takes 8 seconds at 450 / 8 = 56.25. Back
    // again: 150 * 8 + 56.25 * 64 / 2 = 3000.
    const float acceleration = MathUtil::CalcAccelerateSpeed(3000, 150, 600, seconds);
    EXPECT_FLOAT_EQ(seconds, 8);
    EXPECT_FLOAT_EQ(MathUtil::CalcAccelerateDis(150, acceleration, seconds), 3000);
}

} // namespace
} // namespace qv
