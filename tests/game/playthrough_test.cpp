/*
 * Plays every level of the three tables in the running game, with the game's own solve command,
 * and compares the painted tiles with the floor cells of the map. One more test restarts after a
 * win, to see that the progress was kept.
 */
#include "game/levels/level_data.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

class Playthrough : public MazeTest {
protected:
    void WinEvery(std::string_view kind, const std::vector<LevelData::Level>& levels, bool perfectly) {
        for (int number = 1; number <= std::ssize(levels); ++number) {
            SCOPED_TRACE(fmt::format("{} {}", kind, number));
            Load(kind, number);
            // Numbers count from 1 and the table from 0, hence number - 1 below.
            ASSERT_EQ(Number("maze"), number);
            const int floorCells = static_cast<int>(FloorCells(levels[number - 1].TransformAndGetMap()).size());
            Play("solve\nwait 0.1");
            // An ASSERT, since the next line reads through win; it also ends the loop for this
            // kind.
            ASSERT_TRUE(win);
            EXPECT_TRUE(win->perfect || !perfectly);
            EXPECT_EQ(paintedTiles, floorCells);
            EXPECT_EQ(CellsShownPainted(), floorCells);
        }
    }
};

TEST_F(Playthrough, EveryCommonLevelCanBeWonPerfectly) {
    WinEvery("level", LevelData::levels, true);
}

TEST_F(Playthrough, EveryBonusLevelCanBeWon) {
    WinEvery("bonus", LevelData::bonusLevels, false);
}

TEST_F(Playthrough, EveryChallengeCanBeWonWithinItsLimit) {
    WinEvery("challenge", LevelData::challengeLevels, true);
}

TEST_F(Playthrough, AfterAWinTheNextStartIsAtTheNextLevel) {
    Play("enter\nswipe RULD");
    EXPECT_EQ(State("phase"), "WON");
    Restart();
    Play("enter");
    EXPECT_EQ(Number("maze"), 2);
}

}  // namespace
}  // namespace Daub
