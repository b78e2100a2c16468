/*
 * Builds a list of the repeatable common levels once, at construction, and afterwards answers each
 * query from that list or by a remainder.
 */
#include "framework/progression/level_order.h"

#include <algorithm>

#include "framework/core/random/p_random.h"

namespace Daub {

namespace {
constexpr int SHUFFLE_SEED = 1997;
}

LevelOrder::LevelOrder(const ProgressionConfig& config)
    : commonLevelCount(config.commonLevelCount), bonusLevelCount(config.bonusLevelCount) {
    InitShuffledLevelNumbers(config.uniqueLevels);
}

void LevelOrder::InitShuffledLevelNumbers(const std::vector<int>& unique) {
    // ProgressionConfig::Read requires at least one level to be left over here. An empty list
    // would break front() below and the remainder in CatalogueNumber.
    for (int number = 1; number <= commonLevelCount; ++number) {
        if (std::find(unique.begin(), unique.end(), number) == unique.end()) shuffledLevelNumbers.push_back(number);
    }
    // The catalogue's last maze must not come twice in a row.
    int seed = SHUFFLE_SEED;
    // Each further try uses the next lower seed, so the retries too give the same result on every
    // run.
    do {
        PRandom::Shuffle(shuffledLevelNumbers, seed--);
    } while (shuffledLevelNumbers.front() == commonLevelCount && commonLevelCount > 2);
}

int LevelOrder::CatalogueNumber(LevelType type, int levelNumber) const {
    if (type == LevelType::COMMON && levelNumber > commonLevelCount) {
        return shuffledLevelNumbers[static_cast<size_t>(levelNumber - 1) % shuffledLevelNumbers.size()];
    }
    // With 10 bonus levels, number 10 gives 9 % 10 + 1 = 10 and number 11 gives 10 % 10 + 1 = 1.
    if (type == LevelType::BONUS && bonusLevelCount > 0) return (levelNumber - 1) % bonusLevelCount + 1;
    return levelNumber;
}

}  // namespace Daub
