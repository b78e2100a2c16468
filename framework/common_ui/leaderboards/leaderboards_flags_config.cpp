/*
 * Reads the flags and their weights, checking first each entry and then the list as a whole.
 */
#include "framework/common_ui/leaderboards/leaderboards_flags_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {
namespace {

constexpr float MAX_WEIGHT = 1000;

LeaderboardsFlagData ReadFlag(ConfigReader& in) {
    LeaderboardsFlagData flag{in.String("country"), in.Float("weight", 0, MAX_WEIGHT)};
    const auto isLetter = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    // The code becomes part of a file name, so "fr" passes while "FR" and "fra" do not.
    in.Require(flag.country.size() == 2 && std::ranges::all_of(flag.country, isLetter), "country",
               "must be two small letters");
    return flag;
}

}  // namespace

LeaderboardsFlagsConfig LeaderboardsFlagsConfig::Read(ConfigReader& in) {
    LeaderboardsFlagsConfig config{in.List("flags", ReadFlag)};
    // Single weights may be 0, but a weighted draw needs something to choose. An empty list fails
    // here too.
    in.Require(std::ranges::any_of(config.flags, [](const auto& flag) { return flag.weight > 0; }), "flags",
               "must hold a flag with a weight above 0");
    return config;
}

}  // namespace Daub
