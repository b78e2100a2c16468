/*
 * Reads the settings of the daily missions and the daily reward, giving each number a range and
 * the reward calendar a limited length.
 */
#include "framework/daily/daily_config.h"

#include "engine/config/config.h"

namespace Daub {
namespace {

// 24 * 365 = 8,760 hours, one year.
constexpr int MAX_WAIT_HOURS = 24 * 365;
constexpr int MAX_GEMS = 1'000'000;
// What the calendar's screen has room for.
constexpr size_t MAX_DAYS = 7;

DailyRewardConfig::RewardData ReadDay(ConfigReader& in) {
    using Type = DailyRewardConfig::RewardType;
    return {in.Enum<Type>("type", {{"GEM", Type::GEM}, {"SKIN", Type::SKIN}}), in.Int("count", 0, MAX_GEMS)};
}

}  // namespace

DailyMissionsConfig DailyMissionsConfig::Read(ConfigReader& in) {
    // At least 1, so that Wait() cannot come out as zero and end a series the moment it begins.
    return {
        .waitHours = in.Int("waitHours", 1, MAX_WAIT_HOURS),
        .gemCountBase = in.Int("gemCountBase", 0, MAX_GEMS),
        .prioritizedSkins = in.List("prioritizedSkins", SkinReward::Read),
        .testMode = in.Bool("testMode"),
    };
}

DailyRewardConfig DailyRewardConfig::Read(ConfigReader& in) {
    DailyRewardConfig config{
        .waitHours = in.Int("waitHours", 1, MAX_WAIT_HOURS),
        .rewards = in.List("rewards", ReadDay),
        .prioritizedSkins = in.List("prioritizedSkins", SkinReward::Read),
        .testMode = in.Bool("testMode"),
    };
    // With an empty list there would be no day 1 to claim.
    in.Require(!config.rewards.empty() && config.rewards.size() <= MAX_DAYS, "rewards", "must hold one to seven days");
    return config;
}

}  // namespace Daub
