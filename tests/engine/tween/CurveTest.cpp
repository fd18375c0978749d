/*
 * Checks how a curve is read from text and evaluated, which texts are refused, and how the ease
 * functions relate to each other.
 */
#include "engine/tween/Curve.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

Curve Read(std::string_view text) {
    Curve curve;
    ReadValue(ValueText{text}, curve);
    return curve;
}

TEST(CurveTest, EasesTowardEachKeyAndHoldsBeyondItsEnds) {
    // An ease belongs to the key it leads to. At 3, halfway from 2 to 4, in-quad gives 0.25, so 20
    // + 0.25 * 100 = 45. The step holds 120 until 5, where the later of the two keys wins.
    const Curve curve = Read("1:10;2:20;4:120:in-quad;5:0:step;5:7");
    const std::pair<float, float> cases[] = {{0, 10}, {1.5f, 15}, {3, 45}, {4.99f, 120}, {5, 7}, {9, 7}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(curve.Duration(), 5);
    EXPECT_EQ(Read("3").Evaluate(8), 3);
}

TEST(CurveTest, RefusesMalformedKeys) {
    for (const char* text : {"0:1;2", "1:0;0:1", "0:1:wobbly", "0:x", ""})
        EXPECT_ANY_THROW(Read(text)) << text;
}

TEST(CurveTest, EveryEaseRunsFromNoughtToOneAndOutMirrorsIn) {
    const EnumNames<EEase> names = NamesOf(EEase{});
    // Relies on the names from `InSine` onwards coming in threes: in, out, in-out.
    for (size_t i = static_cast<size_t>(EEase::InSine); i < names.size(); i += 3) {
        const auto [in, out, inOut] = std::tuple(names[i].second, names[i + 1].second, names[i + 2].second);
        for (const float time : {0.f, 0.01f, 0.3f, 0.8f, 1.f}) {
            EXPECT_NEAR(Ease(out, time), 1 - Ease(in, 1 - time), 0.002f) << names[i].first << " at " << time;
            EXPECT_NEAR(Ease(inOut, time), 1 - Ease(inOut, 1 - time), 0.002f) << names[i].first << " at " << time;
        }
    }
}

} // namespace
} // namespace qv
