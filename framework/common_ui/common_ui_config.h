// What the menus and the HUD offer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct CommonUiConfig {
    static constexpr std::string_view FILE = "common_ui";

    enum class BottomButton { RATE, CHALLENGE, SKINS, IDLE, ROULETTE, REWARD, MISSIONS };
    struct BottomButtonData {
        BottomButton type = BottomButton::RATE;
        // Locked below this common level.
        int lockLevel = 0;
    };

    // The first common level whose home screen has the bar of bottom buttons.
    int startMenuMinLevel = 3;
    std::vector<BottomButtonData> startMenuBottomButtons;
    bool hasStartOverlay = false;
    bool showRestartButton = true;
    bool showSkipLevelButton = true;
    bool showLevelRewardsMultiplier = true;
    bool showLeaderboards = false;
    std::string leaderboardsTitle = "Ranking - Total Points";
    // The rank of a player without points, and about the score of rank 1.
    int leaderboardsStartingRank = 174342;
    int leaderboardsMaxScore = 700000;
    // The name of a sprite; empty for the usual one.
    std::string leaderboardsCustomScoreIcon;

    static CommonUiConfig Read(ConfigReader& in);
};

}  // namespace Daub
