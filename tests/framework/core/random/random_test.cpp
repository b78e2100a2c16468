/*
 * Pins seeded random sequences to exact values, so that a change in the generator or in the order
 * of its draws shows up at once. The seeded picks build on the same draws, which makes them depend
 * on floating-point rounding as well. The last test uses the unseeded picks, whose results may
 * vary, and so checks only what holds for any draw.
 */
#include <gmock/gmock.h>

#include "framework/core/random/p_random.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

std::vector<int> FirstDraws(int seed, int count) {
    Random generator(seed);
    std::vector<int> draws(count);
    for (int& draw : draws) draw = generator.Next();
    return draws;
}

TEST(RandomTest, ASeedGivesItsSequenceToTheBit) {
    EXPECT_THAT(FirstDraws(0, 5), ElementsAre(1559595546, 1755192844, 1649316166, 1198642031, 442452829));
    EXPECT_THAT(FirstDraws(-1, 1), ElementsAre(534011718));
    // This seed agrees with seed 0 for two draws and differs only in the third, so fewer draws
    // would not tell them apart.
    EXPECT_THAT(FirstDraws(INT32_MAX, 3), ElementsAre(1559595546, 1755192844, 1649316172));
    // INT32_MIN has no positive counterpart in 32 bits and shares the sequence of INT32_MAX.
    EXPECT_EQ(FirstDraws(INT32_MIN, 100), FirstDraws(INT32_MAX, 100));
    EXPECT_EQ(Random(0).NextDouble(), 0.7262432699679598);

    Random generator(0);
    EXPECT_THROW(generator.Next(5, 4), std::invalid_argument);
    // The refused range above must not use up a draw: 72 still comes from the first one, 0.726.
    for (const int expected : {72, 81, 76, 55, 20}) EXPECT_EQ(generator.Next(100), expected);
}

TEST(RandomTest, SeededPicksAreTheSameEverywhere) {
    std::vector digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_THAT(*PRandom::Randoms(digits, 3, 0), ElementsAre(7, 8, 6));
    // Eleven picks from ten entries give no result instead of a shorter one.
    EXPECT_FALSE(PRandom::Randoms(digits, 11, 0));
    PRandom::Shuffle(digits, 0);
    EXPECT_THAT(digits, ElementsAre(0, 4, 5, 8, 2, 1, 3, 6, 9, 7));

    const std::vector<float> weights{1, 2, 3, 4};
    // The weights add up to 10, and 7.26 lies beyond the running sum of 6, in the last entry.
    EXPECT_EQ(PRandom::Index(weights, 0), 3);
    EXPECT_EQ(PRandom::Index(weights, 1), 1);
    // The upper bound is excluded: 1 plus the whole part of 0.726 * 6 is 5.
    EXPECT_EQ(PRandom::Range(1, 7, 0), 5);
    EXPECT_EQ(PRandom::Range(1, 7, 1), 2);
}

// Seeded draws mix single and double precision, and would pick other entries on a device whose compiler fused a
// multiplication into the addition after it, or regrouped a sum.
TEST(RandomTest, SinglePrecisionIsNeitherFusedNorRegrouped) {
    // Volatile, so that the compiler cannot fold the sums away.
    volatile float a = 1 + 0x1p-12F;
    volatile float big = 1e8F;
    volatile float one = 1;
    const float product = a * a;
    // The exact square ends in 2^-24, which single precision rounds off. A fused operation would
    // keep it and leave a difference.
    EXPECT_EQ(a * a - product, 0) << "fused into one rounding";
    EXPECT_EQ(big + -big + one, 1);
    // Near 1e8 neighbouring floats are 8 apart, so the 1 is lost when it is added first.
    EXPECT_EQ(one + big + -big, 0) << "regrouped";
}

using SharedRandomTest = EngineTest;

TEST_F(SharedRandomTest, WeightedPicksUseUpEachPositiveEntryOnce) {
    const std::vector<float> weights{1, 0, 5, 2};
    std::vector<bool> chosen(weights.size());
    std::vector<int> picks(4);
    // Each call marks its pick in chosen. Three weights are positive, so the fourth call finds
    // nothing and returns -1.
    for (int& pick : picks) pick = PRandom::Index(weights, chosen);
    EXPECT_THAT(picks, testing::UnorderedElementsAre(0, 2, 3, -1));
    EXPECT_EQ(picks.back(), -1);
}

}  // namespace

}  // namespace Daub
