/*
 * Checks the conversion between RGB and Lab, and the tweener that writes blended colours into a
 * material as engine time runs. The tweener tests step the clock with RunFor and read the colour
 * back from the shared material.
 */
#include "game/colors/lab_color.h"

#include "game/colors/color_tweener.h"
#include "tests/support/engine_test.h"

namespace Daub::GameUtils {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(LABColor, MatchesTheStandardValuesAndComesBackUnchanged) {
    const LABColor red(RED);
    EXPECT_NEAR(red.l, 53.23, 0.05);
    EXPECT_NEAR(red.a, 80.11, 0.05);
    EXPECT_NEAR(red.b, 67.22, 0.05);
    // The nearly black last colour matters because the standard curves switch to a straight line
    // close to black.
    for (const Color color : {Colors::WHITE, Colors::BLACK, RED, BLUE, Color::Hex(0x3DD16F), Color::Hex(0x030201)}) {
        EXPECT_LT(Difference(LABColor(color).ToColor(), color), 0.005F) << LABColor(color).ToString();
    }
}

using ColorCycle = EngineTest;

TEST_F(ColorCycle, GoesRoundUntilItsOwnerDropsIt) {
    const auto material = Materials::Lit();
    auto tweener = std::make_unique<ColorTweener>(std::vector{RED, GREEN, BLUE}, material, 0.5F, Ease::LINEAR, true);
    EXPECT_EQ(material->color, RED);
    RunFor(0.25);
    // Half of the first leg has passed, and the blend must be the midpoint in Lab, which differs
    // from the RGB midpoint.
    EXPECT_LT(Difference(material->color, LABColor::Lerp(LABColor(RED), LABColor(GREEN), 0.5F).ToColor()), 0.005F);
    RunFor(0.25);
    // The clock is now at 0.5, the end of the first leg, and further steps of 0.5 land on the
    // following colours.
    for (const Color expected : {GREEN, BLUE, RED, GREEN}) {
        EXPECT_LT(Difference(material->color, expected), 0.02F);
        RunFor(0.5);
    }
    // Destroying the tweener has to stop its writes, although the material lives on.
    tweener.reset();
    const Color last = material->color;
    RunFor(0.2);
    EXPECT_EQ(material->color, last);
}

TEST_F(ColorCycle, WithoutLoopingItEndsNearTheFirstColour) {
    const auto material = Materials::Lit();
    const ColorTweener tweener({RED, BLUE}, material, 0.5F, Ease::IN_OUT_SINE, false);
    // Red to blue and back takes 1.0. A loop would be well on its way to blue again by 1.3.
    RunFor(1.3);
    EXPECT_LT(Difference(material->color, RED), 0.05F);
}

}  // namespace
}  // namespace Daub::GameUtils
