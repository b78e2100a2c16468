// The waits and the prizes of the daily missions and of the daily reward.
#pragma once

#include <string_view>
#include <vector>

#include "engine/time/wall_clock.h"
#include "framework/daily/skin_reward.h"

namespace Daub {

struct DailyMissionsConfig {
    static constexpr std::string_view FILE = "daily_missions";
    static constexpr Ticks TEST_MODE_WAIT = 5 * TICKS_PER_SECOND;

    int waitHours = 0;
    // A mission's gems for each point of its difficulty.
    int gemCountBase = 0;
    std::vector<SkinReward> prioritizedSkins;
    bool testMode = false;

    // How long a series lasts.
    Ticks Wait() const { return testMode ? TEST_MODE_WAIT : waitHours * TICKS_PER_HOUR; }
    static DailyMissionsConfig Read(ConfigReader& in);
};

struct DailyRewardConfig {
    static constexpr std::string_view FILE = "daily_reward";
    static constexpr Ticks TEST_MODE_WAIT = 20 * TICKS_PER_SECOND;

    enum class RewardType { GEM, SKIN };
    struct RewardData {
        RewardType type = RewardType::GEM;
        // The gems, which a SKIN day pays only when it has no skin to give.
        int count = 0;
    };

    int waitHours = 0;
    // Day 1 first.
    std::vector<RewardData> rewards;
    std::vector<SkinReward> prioritizedSkins;
    bool testMode = false;

    // From one claim to the next.
    Ticks Wait() const { return testMode ? TEST_MODE_WAIT : waitHours * TICKS_PER_HOUR; }
    static DailyRewardConfig Read(ConfigReader& in);
};

}  // namespace Daub
