#include "scenarios/Scenario.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Phones from short to long, and tablets, which are wider than the design.
constexpr PixelSize kShapes[] = {{720, 1280}, {1080, 2400}, {1200, 1920}, {1080, 1620}, {1536, 2048}};

class ScreenShape : public Scenario, public testing::WithParamInterface<PixelSize> {};

// The guide's first words wait for a tap on their mark, and nothing else leads on.
TEST_P(ScreenShape, TheGuidesFirstWordsCanBeTappedAway) {
    options.size = GetParam();
    Launch();
    Play("autoplay 0\nuntil skip_fixed\nrun 0.6\ntap skip_fixed\ngone skip_fixed");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShape, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

} // namespace
} // namespace qv
