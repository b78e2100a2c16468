// A phone ends a paused app without warning. What the player had earned by the pause is there at the next start, and
// nothing is paid twice when the level is played again.
#include "framework/progression/gem_manager.h"
#include "game/game_events.h"
#include "tests/support/daily_test.h"

namespace Daub {
namespace {

class KillAfterPauseTest : public DailyTest {
protected:
    // A fresh series that has both of the game's own kinds, which count in batches.
    void DrawBothGameKinds() {
        for (;; Manager().ResetMissions(false)) {
            paintRow = moveRow = -1;
            for (int row = 0; row < SPECIAL; ++row) {
                const std::string_view description = Mission(row).GetDescription();
                if (description == "Paint tiles") paintRow = row;
                if (description == "Move the ball") moveRow = row;
            }
            if (paintRow >= 0 && moveRow >= 0) break;
        }
        EventManager::AddListener<Events::Game::PaintTile>(&listener, [this] { ++paints; });
        EventManager::AddListener<Events::Game::MoveBall>(&listener, [this] { ++moves; });
    }

    int paintRow = -1;
    int moveRow = -1;
    int paints = 0;
    int moves = 0;
    Tracked listener;
};

TEST_F(KillAfterPauseTest, TheGemsAndCountsOfABonusLevelAreKeptAndItsGemsArePaidOnceWhenItIsPlayedAgain) {
    DrawBothGameKinds();
    Play("enter\nconsole bonus 1\nenter\nswipe R\nbackground 1");
    const int firstGems = Number("gems");
    Play("swipe U\nbackground 1");
    const int pickedUp = Number("gems");
    ASSERT_GT(firstGems, 0);
    ASSERT_GT(pickedUp, firstGems) << "a second pause saves the gems since the first";
    const int paintsAtPause = paints;
    const int movesAtPause = moves;
    Kill();

    Play("enter");
    EXPECT_EQ(Number("gems"), pickedUp);
    EXPECT_EQ(Mission(paintRow).Progress(), paintsAtPause);
    EXPECT_EQ(Mission(moveRow).Progress(), movesAtPause);

    Play("console bonus 1\nenter\nsolve");
    const int collected = std::stoi(Play("text CollectedGroup/GemGroup"));
    EXPECT_GT(collected, pickedUp);
    EXPECT_EQ(GemManager::instance->currentLevelGemsCollected, collected);
    EXPECT_EQ(Number("gems"), collected) << "each gem of the level is in the wallet once";
    Restart();
    Play("enter");
    EXPECT_EQ(Number("gems"), collected);
}

TEST_F(KillAfterPauseTest, AnOrderlyQuitKeepsThePickedUpGems) {
    Play("enter\nconsole bonus 1\nenter\nswipe R");
    const int pickedUp = Number("gems");
    ASSERT_GT(pickedUp, 0);
    Restart();
    Play("enter");
    EXPECT_EQ(Number("gems"), pickedUp);
}

}  // namespace
}  // namespace Daub
