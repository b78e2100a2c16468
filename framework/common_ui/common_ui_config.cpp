/*
 * Turns the configuration of the menus into a CommonUiConfig. Read asks for each key with its
 * bounds, passes ReadButton for the entries of the button list, and at the end compares two of the
 * values with each other, which no bound on a single key can do.
 */
#include "framework/common_ui/common_ui_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {
namespace {

constexpr int MAX_LEVEL = 1'000'000;
constexpr int MAX_RANK = 10'000'000;
constexpr int MAX_SCORE = 1'000'000'000;
// The leaderboards keep a table of score steps that grows with this ratio, either way round.
constexpr int MAX_SCORE_TO_RANK_RATIO = 100'000;

CommonUiConfig::BottomButtonData ReadButton(ConfigReader& in) {
    using enum CommonUiConfig::BottomButton;
    const auto type = in.Enum<CommonUiConfig::BottomButton>("type", {{"RATE", RATE},
                                                                     {"CHALLENGE", CHALLENGE},
                                                                     {"SKINS", SKINS},
                                                                     {"IDLE", IDLE},
                                                                     {"ROULETTE", ROULETTE},
                                                                     {"REWARD", REWARD},
                                                                     {"MISSIONS", MISSIONS}});
    return {type, in.Int("lockLevel", 0, MAX_LEVEL)};
}

}  // namespace

CommonUiConfig CommonUiConfig::Read(ConfigReader& in) {
    // C++ demands that the designators keep the order in which the struct declares its fields. The
    // keys are read in that same order.
    CommonUiConfig config{
        .startMenuMinLevel = in.Int("startMenuMinLevel", 0, MAX_LEVEL),
        .startMenuBottomButtons = in.List("startMenuBottomButtons", ReadButton),
        .hasStartOverlay = in.Bool("hasStartOverlay"),
        .showRestartButton = in.Bool("showRestartButton"),
        .showSkipLevelButton = in.Bool("showSkipLevelButton"),
        .showLevelRewardsMultiplier = in.Bool("showLevelRewardsMultiplier"),
        .showLeaderboards = in.Bool("showLeaderboards"),
        .leaderboardsTitle = in.String("leaderboardsTitle"),
        .leaderboardsStartingRank = in.Int("leaderboardsStartingRank", 1, MAX_RANK),
        .leaderboardsMaxScore = in.Int("leaderboardsMaxScore", 1, MAX_SCORE),
        .leaderboardsCustomScoreIcon = in.String("leaderboardsCustomScoreIcon"),
    };
    // Either value may be the larger, so they are sorted first. The lower bound of 1 on both keeps
    // the divisor above zero.
    const auto [less, more] = std::minmax(config.leaderboardsMaxScore, config.leaderboardsStartingRank);
    // Whole division drops the fraction: 300,002 over 3 gives 100,000 and still passes, while
    // 10,000,000 over 99 gives 101,010 and does not.
    in.Require(more / less <= MAX_SCORE_TO_RANK_RATIO, "leaderboardsMaxScore", "is too far from the starting rank");
    return config;
}

}  // namespace Daub
