// Gives every rank of the leaderboards its score, by climbing from the starting rank in a fixed, shuffled cycle of
// steps. The three lowest ranks have no points.
#pragma once

#include <cstddef>
#include <vector>

namespace Daub {

class RankLadder {
public:
    static constexpr int RANKS_WITHOUT_POINTS = 3;

    // `maxScore` is about the score of rank 1.
    RankLadder(int maxScore, int lowestRank);

    int Rank() const { return iterator; }
    int Score() const { return iterationScore; }
    const std::vector<int>& Increments() const { return increments; }

    // Back to the starting rank.
    void Reset();
    // One rank up, also past rank 1.
    void AdvanceIteration();

private:
    int startingRank;
    std::vector<int> increments;
    int iterator;
    int iterationScore = 0;
    size_t incrementIndex = 0;
};

}  // namespace Daub
