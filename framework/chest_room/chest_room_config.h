// The chest room's table of prizes, and the chances that a level holds a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct ChestRoomConfig {
    static constexpr std::string_view FILE = "chest_room";
    // The most that one visit can open.
    static constexpr int CHEST_COUNT = 9;

    // SPECIAL is a skin that only the chests give, COMMON is gems.
    enum class RewardType { SPECIAL, COMMON };

    struct AlternativeReward {
        RewardType type = RewardType::COMMON;
        std::string name;
        int commonValue = 0;
    };

    struct Reward {
        RewardType type = RewardType::COMMON;
        std::string name;
        // The weight in the draw.
        float coefficient = 0;
        int commonValue = 0;
        // The first stands in when no skin is left to give.
        std::vector<AlternativeReward> specialAlternatives;
    };

    std::vector<Reward> rewards;
    // By the number of common levels since the last key. Past the end a key is certain.
    std::vector<float> keyProbabilities;
    int startProbabilityIndex = 0;
    // The pages of every pack in the shop that hold the chests' skins.
    int chestSkinsPageIndex = 0;
    int chestSkinsPageCount = 0;

    static ChestRoomConfig Read(ConfigReader& in);
};

}  // namespace Daub
