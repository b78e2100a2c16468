// Maps level numbers, which count on for ever, onto the mazes of the catalogue. Past the catalogue's end the
// repeatable common levels come in a shuffled order that is the same on every device.
#pragma once

#include <vector>

#include "framework/progression/level_type.h"
#include "framework/progression/progression_config.h"

namespace Daub {

class LevelOrder {
public:
    explicit LevelOrder(const ProgressionConfig& config);

    int CatalogueNumber(LevelType type, int levelNumber) const;

private:
    void InitShuffledLevelNumbers(const std::vector<int>& unique);

    int commonLevelCount;
    int bonusLevelCount;
    std::vector<int> shuffledLevelNumbers;
};

}  // namespace Daub
