// A new player's first 25 levels, by taps and swipes alone.
#include <set>

#include "framework/core/events/event_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/road_map/road_map.h"
#include "game/ball/player_controller.h"
#include "game/maze/maze_rules.h"
#include "tests/support/result_test.h"
#include "tools/driver/maze_solver.h"

namespace Daub {
namespace {

constexpr int LEVELS = 25;
constexpr int CHALLENGE_AT_LEVEL = 12;

class LevelLoopTest : public ResultTest, public testing::WithParamInterface<bool> {
protected:
    // The settings go in from the constructor, which GoogleTest runs before SetUp.
    LevelLoopTest() { options.settings = {fmt::format("app.ads={}", HasAds())}; }
    static bool HasAds() { return GetParam(); }

    // Reads the map of the level now loaded, so it has to be called before the game moves on to
    // another one.
    static int RewardOfPerfectWin(bool challenge) {
        return LevelRewardGems(PlayerController::instance->GetMap(), challenge) + PERFECT_REWARD_GEMS;
    }

    void PlayCommonLevel() {
        const int reward = RewardOfPerfectWin(false);
        const bool claims = HasAds() && Number("level") % 4 == 0;
        Play("solve");
        if (!claims) {
            earned += reward;
            return;
        }
        // The button's text is read after the tap, when its multiplier is settled, and that number
        // is what the ad must pay. With a reward of 30 it could be 60, 90 or 150.
        const int promised = std::stoi(Play("wait 2\ntap WinMenu/ClaimButton\ntext WinMenu/ClaimButton/Text"));
        EXPECT_THAT(promised, testing::AnyOf(2 * reward, 3 * reward, 5 * reward));
        Play("ad finish");
        earned += promised;
    }

    void PlayBonusLevel() {
        const int collected = std::stoi(Play("solve\ntext CollectedGroup/GemGroup"));
        EXPECT_GT(collected, 0);
        // The increment stands first so that bonus levels are counted without ads too. With ads,
        // the second, fourth and so on are claimed.
        const bool claims = ++bonusLevels % 2 == 0 && HasAds();
        if (claims) Play("wait 2.5\ntap BonusWinMenu/ClaimButton\nad finish");
        // A claim brings the total to ten times the collected gems, not ten times on top of them.
        earned += claims ? 10 * collected : collected;
    }

    // Wastes two moves and so falls short. Without ads there is no second chance, only a new try.
    void PlayChallenge() {
        Play(
            "wait 0.5\ntap StartMenu/Challenge\nwait 1\ntap Challenge1/Button\nwait 0.7\ntap "
            "ChallengeBox/Start\nenter");
        // Booked once, before the failed try: the reward is due for the win at the end, and the
        // challenge's map is loaded at this point.
        earned += RewardOfPerfectWin(true);
        Play("swipe UDU");
        const PlayerController& ball = *PlayerController::instance;
        // Solved from where the wasted moves left the ball. The solution must exist, as value()
        // throws on an empty optional.
        const std::string moves = SolveMaze(ball.GetMap(), ball.GetMapPosition()).value();
        Play("swipe " + moves + "\nuntil phase FAILED\nwait 2");
        // With ads the same try goes on after the video; without them the challenge is declined
        // and started afresh. Both ways meet in the solve below.
        if (HasAds()) {
            Play("tap FailMenu/AdButton\nad finish\nuntil phase PLAYING\nuntil hidden FailMenu");
        } else {
            EXPECT_FALSE(IsShown("FailMenu/AdButton"));
            Play("tap FailMenu/DeclineButton\nenter\ntap ChallengeBox/Start");
        }
        Play("solve\nnext");
    }

    int ChestGems() const {
        int gems = 0;
        // Earnings are texts that start with the amount, so stoi reads the number and ignores the
        // source after it.
        for (const std::string& earning : Earnings()) gems += earning.ends_with(" Chest") ? std::stoi(earning) : 0;
        return gems;
    }

    // One line of text holding what must survive a restart, so that a single comparison shows
    // which part differs.
    std::string Progress() {
        return fmt::format("{} {} {} {} {} {}", State("level"), State("maze"), State("gems"), State("keys"),
                           LevelManager::instance->bonusLevelNumber,
                           ChallengesManager::instance->GetChallenge(0).IsFinishedOnce());
    }

    int earned = 0;
    int bonusLevels = 0;
};

TEST_P(LevelLoopTest, TheGemsAddUpAndARestartFindsEverythingAsItWas) {
    Play("enter");
    std::set<int> roadMaps;
    Tracked listener;
    // Notes the common level's number whenever the road map is visible at an Init event. The set
    // keeps repeats of the same level from counting twice.
    EventManager::AddListener<Events::Core::Init>(&listener, [&] {
        if (RoadMap::instance->IsVisible()) roadMaps.insert(LevelManager::instance->commonLevelNumber);
    });

    // After level 25 is won the number is already 26, so the second condition lets a bonus level
    // that follows it still be played.
    while (Number("level") <= LEVELS || State("kind") == "BONUS") {
        SCOPED_TRACE(Play("state"));
        const bool challengeIsDue = Number("level") == CHALLENGE_AT_LEVEL && State("kind") == "COMMON";
        // The flag keeps the challenge from being started again while the number is still 12.
        // Afterwards the same round goes on to play the common level.
        if (challengeIsDue && !ChallengesManager::instance->hasPlayedAnyChallenge) PlayChallenge();
        if (State("kind") == "BONUS") {
            PlayBonusLevel();
        } else {
            PlayCommonLevel();
        }
        Play("next");
        // Chest gems are added from the game's own record because the test cannot foretell them.
        // Checking after each level shows a wrong payment where it happens.
        ASSERT_EQ(Number("gems"), earned + ChestGems());
        ASSERT_EQ(Play("text Inventory/Gems"), State("gems"));
    }
    EXPECT_THAT(roadMaps, testing::ElementsAre(3, 7, 11, 15, 21, 25));
    EXPECT_GE(bonusLevels, 4);
    EXPECT_GT(ChestGems(), 0);
    EXPECT_TRUE(ChallengesManager::instance->GetChallenge(0).IsFinishedOnce());

    const std::string before = Progress();
    Restart();
    Play("enter");
    EXPECT_EQ(Progress(), before);
}

INSTANTIATE_TEST_SUITE_P(, LevelLoopTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "WithAds" : "WithoutAds"; });

}  // namespace
}  // namespace Daub
