// The prize wheel's sectors, and how often it may be spun.
#pragma once

#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct RouletteConfig {
    static constexpr std::string_view FILE = "roulette";
    static constexpr int SECTOR_COUNT = 8;
    static constexpr float SECTOR_DEGREES = 360.0F / SECTOR_COUNT;

    enum class PrizeType { GEM, SKIN };

    struct PrizeData {
        PrizeType type = PrizeType::GEM;
        // The weight in the draw.
        int chance = 0;
        // Gems. A skin sector gives them when it has no skin to offer.
        int count = 0;
    };

    int waitHours = 0;
    int maxAdSpins = 0;
    // In the wheel's order.
    std::vector<PrizeData> prizes;
    // Shortens the waits to seconds.
    bool testMode = false;

    static RouletteConfig Read(ConfigReader& in);
};

}  // namespace Daub
