// How many levels are in play, which of them repeat, and how often a bonus level comes.
#pragma once

#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct ProgressionConfig {
    static constexpr std::string_view FILE = "progression";
    // The size of the level catalogue.
    static constexpr int MAX_COMMON_LEVELS = 60;
    static constexpr int MAX_BONUS_LEVELS = 10;

    int commonLevelCount = 0;
    // 0 turns bonus levels off.
    int bonusLevelCount = 0;
    // Played once, and never repeated after the catalogue's end.
    std::vector<int> uniqueLevels;
    // The run of common wins before a bonus level, both included.
    int minLevelsPerBonus = 0;
    int maxLevelsPerBonus = 0;
    int rateOfferLevel = 4;

    static ProgressionConfig Read(ConfigReader& in);
};

}  // namespace Daub
