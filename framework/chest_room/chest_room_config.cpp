/*
 * Reads the chest room's settings into a ChestRoomConfig and checks that the prize table can fill
 * a visit. Read passes the rows of "rewards" to ReadRow, which gets the prize from ReadPrize and
 * adds the weight; ReadPrize also reads a row's alternatives. Numbers are read with a lower and an
 * upper limit.
 */
#include "framework/chest_room/chest_room_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {

namespace {

using RewardType = ChestRoomConfig::RewardType;

constexpr int MAX_GEMS = 1'000'000;
constexpr float MAX_WEIGHT = 1000;
constexpr int MAX_INDEX = 1000;

// commonValue is read for a COMMON prize alone; a SPECIAL one gets 0 without the field being
// looked up.
ChestRoomConfig::AlternativeReward ReadPrize(ConfigReader& in) {
    const auto type = in.Enum<RewardType>("type", {{"SPECIAL", RewardType::SPECIAL}, {"COMMON", RewardType::COMMON}});
    return {type, in.String("name"), type == RewardType::COMMON ? in.Int("commonValue", 0, MAX_GEMS) : 0};
}

ChestRoomConfig::Reward ReadRow(ConfigReader& in) {
    const ChestRoomConfig::AlternativeReward prize = ReadPrize(in);
    ChestRoomConfig::Reward row{prize.type, prize.name, in.Float("coefficient", 0, MAX_WEIGHT), prize.commonValue, {}};
    // A row may leave its alternatives out, and the list then stays empty.
    if (in.Has("specialAlternatives")) row.specialAlternatives = in.List("specialAlternatives", ReadPrize);
    return row;
}

}  // namespace

ChestRoomConfig ChestRoomConfig::Read(ConfigReader& in) {
    ChestRoomConfig config{
        .rewards = in.List("rewards", ReadRow),
        .keyProbabilities =
            in.List("keyProbabilities", [](ConfigReader& entry) { return entry.Float(ConfigReader::ENTRY, 0, 1); }),
        .startProbabilityIndex = in.Int("startProbabilityIndex", 0, MAX_INDEX),
        .chestSkinsPageIndex = in.Int("chestSkinsPageIndex", 0, MAX_INDEX),
        .chestSkinsPageCount = in.Int("chestSkinsPageCount", 0, MAX_INDEX),
    };
    // Rows of weight 0 may stand in the table but do not count here: ten rows with two at 0 leave
    // eight, one short of CHEST_COUNT.
    const auto drawable = std::count_if(config.rewards.begin(), config.rewards.end(),
                                        [](const Reward& row) { return row.coefficient > 0; });
    in.Require(drawable >= CHEST_COUNT, "rewards", "must hold at least nine rows of positive weight");
    return config;
}

}  // namespace Daub
