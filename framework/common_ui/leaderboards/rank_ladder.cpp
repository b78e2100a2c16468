/*
 * Climbs the ranks one at a time and adds a step to the score at each, going round a list that is
 * shuffled with a fixed seed. The same settings therefore give the same scores on every climb,
 * provided that it begins with Reset.
 */
#include "framework/common_ui/leaderboards/rank_ladder.h"

#include <cmath>
#include <numeric>

#include "framework/core/random/p_random.h"
#include "framework/progression/saturate.h"

namespace Daub {
namespace {

constexpr int SHUFFLE_SEED = 1342;
// In one cycle of a ladder that has more ranks than points.
constexpr size_t POINTS_PER_SPARSE_CYCLE = 10;

// Halves go to the even neighbour.
size_t Round(float value) {
    return static_cast<size_t>(std::lrint(value));
}

std::vector<int> MakeIncrements(float meanStep) {
    std::vector<int> steps;
    if (Round(meanStep) >= 1) {
        // The steps 0 to twice the mean average out at the mean: for 3 they are 0 to 6.
        steps.resize(2 * Round(meanStep) + 1);
        std::iota(steps.begin(), steps.end(), 0);
    } else {
        // For a mean of 0.1 this makes 100 steps, ten of them 1 and the others 0.
        steps.resize(POINTS_PER_SPARSE_CYCLE * std::max<size_t>(Round(1 / meanStep), 2));
        std::fill_n(steps.begin(), POINTS_PER_SPARSE_CYCLE, 1);
    }
    PRandom::Shuffle(steps, SHUFFLE_SEED);
    return steps;
}

}  // namespace

RankLadder::RankLadder(int maxScore, int lowestRank)
    : startingRank(lowestRank),
      increments(MakeIncrements(static_cast<float>(maxScore) / static_cast<float>(lowestRank))),
      iterator(lowestRank) {}

void RankLadder::Reset() {
    iterator = startingRank;
    iterationScore = 0;
    incrementIndex = 0;
}

void RankLadder::AdvanceIteration() {
    // From a starting rank of 100, ranks 99 and 98 return here without using up a step; 97 takes
    // the first.
    if (--iterator > startingRank - RANKS_WITHOUT_POINTS) return;
    iterationScore = SaturatingAdd(iterationScore, increments[incrementIndex]);
    if (++incrementIndex == increments.size()) incrementIndex = 0;
}

}  // namespace Daub
