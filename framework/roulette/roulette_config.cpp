/*
 * Reads the wheel's settings, keeps each number within its bounds, and rejects a wheel that could
 * run out of sectors to win.
 */
#include "framework/roulette/roulette_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {
namespace {

constexpr int MAX_WAIT_HOURS = 24 * 365;
constexpr int MAX_CHANCE = 10'000;
constexpr int MAX_GEMS = 9999;

RouletteConfig::PrizeData ReadPrize(ConfigReader& in) {
    using enum RouletteConfig::PrizeType;
    return {in.Enum<RouletteConfig::PrizeType>("type", {{"GEM", GEM}, {"SKIN", SKIN}}), in.Int("chance", 0, MAX_CHANCE),
            in.Int("count", 0, MAX_GEMS)};
}

}  // namespace

RouletteConfig RouletteConfig::Read(ConfigReader& in) {
    RouletteConfig config{
        .waitHours = in.Int("waitHours", 1, MAX_WAIT_HOURS),
        .maxAdSpins = in.Int("maxAdSpins", 0, SECTOR_COUNT - 1),
        .prizes = in.List("prizes", ReadPrize),
        .testMode = in.Bool("testMode"),
    };
    in.Require(config.prizes.size() == SECTOR_COUNT, "prizes", "must hold eight sectors");
    const auto drawable = std::ranges::count_if(config.prizes, [](const PrizeData& prize) { return prize.chance > 0; });
    // The free spin comes on top of the ad spins, and no sector is won twice. With maxAdSpins at
    // 2, three sectors need a positive chance, and two would be rejected.
    in.Require(drawable > config.maxAdSpins, "prizes", "must hold a sector of positive chance for every spin");
    return config;
}

}  // namespace Daub
