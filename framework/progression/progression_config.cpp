/*
 * Reads the settings in an order that lets earlier values limit later ones, then checks the rules
 * that involve several values together.
 */
#include "framework/progression/progression_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {

namespace {
constexpr int MAX_RUN = 1000;
}

ProgressionConfig ProgressionConfig::Read(ConfigReader& in) {
    ProgressionConfig config;
    config.commonLevelCount = in.Int("commonLevelCount", 1, MAX_COMMON_LEVELS);
    config.bonusLevelCount = in.Int("bonusLevelCount", 0, MAX_BONUS_LEVELS);
    config.uniqueLevels = in.Ints("uniqueLevels", 1, config.commonLevelCount);
    config.minLevelsPerBonus = in.Int("minLevelsPerBonus", 0, MAX_RUN);
    config.maxLevelsPerBonus = in.Int("maxLevelsPerBonus", config.minLevelsPerBonus, MAX_RUN);
    config.rateOfferLevel = in.Int("rateOfferLevel", 1, MAX_RUN);

    std::vector<int>& unique = config.uniqueLevels;
    // Sorting puts equal numbers side by side, as adjacent_find needs, and the highest one at the
    // back for the last check.
    std::sort(unique.begin(), unique.end());
    in.Require(std::adjacent_find(unique.begin(), unique.end()) == unique.end(), "uniqueLevels",
               "must not name a level twice");
    const int count = config.commonLevelCount;
    const int repeatable = count - static_cast<int>(unique.size());
    in.Require(repeatable >= 1, "uniqueLevels", "must leave a level that repeats");
    // LevelOrder reshuffles until the last level is not in front, which would never end if that
    // were the only one left. With 5 levels and 1 to 4 unique, just 5 repeats, so the setting is
    // refused. Where back() is reached, more than two levels with fewer than two repeating means
    // the list is not empty.
    in.Require(repeatable >= 2 || count <= 2 || unique.back() == count, "uniqueLevels",
               "must leave another level than the last one to repeat");
    return config;
}

}  // namespace Daub
