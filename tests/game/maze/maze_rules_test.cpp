/*
 * Checks the maze rules that are worked out from a map alone: a level's reward, where the gems of
 * a bonus level lie and how long each tile waits in the wave. The maps come from the game's own
 * level tables, so reordering or editing those levels can change the numbers expected here.
 */
#include "game/maze/maze_rules.h"

#include <gmock/gmock.h>

#include "game/levels/level_data.h"

namespace Daub {
namespace {

TEST(MazeRules, TheRewardGrowsWithTheFloorUpToACap) {
    const MazeMap smallest = LevelData::levels[0].TransformAndGetMap();
    const MazeMap largest = LevelData::levels[9].TransformAndGetMap();
    EXPECT_EQ(LevelRewardGems(smallest, false), 4);
    EXPECT_EQ(LevelRewardGems(smallest, true), 6);
    EXPECT_EQ(LevelRewardGems(largest, false), 40);
    EXPECT_EQ(LevelRewardGems(largest, true), 60);
    EXPECT_EQ(LevelRewardGems(LevelData::challengeLevels[0].TransformAndGetMap(), true), 21);
}

TEST(MazeRules, EveryBonusLevelHasOneGemOnEachFloorCellButTheStart) {
    for (const LevelData::Level& level : LevelData::bonusLevels) {
        std::vector<Vec2i> expected = FloorCells(level.TransformAndGetMap());
        // The start is where the ball already stands, so it is taken out; the order of the path is
        // not compared.
        std::erase(expected, level.TransformAndGetStartPosition());
        EXPECT_THAT(GemPath(level.TransformAndGetMap(), level.TransformAndGetStartPosition()),
                    testing::UnorderedElementsAreArray(expected));
    }
}

TEST(MazeRules, TheGemPathEndsInALoopAndInAClosedCell) {
    EXPECT_EQ(GemPath(LevelData::levels[0].TransformAndGetMap(), {0, 3}).size(), 9U);
    EXPECT_TRUE(GemPath(LevelData::Level({"XO", "O."}, 1).TransformAndGetMap(), {0, 0}).empty());
}

// The values follow 0.1 * (4 - tile % 4 + tile / 4): tile 9 gives 4 - 1 + 2, so 0.5.
TEST(MazeRules, TheWaveCountsTilesNotCells) {
    const float expected[] = {0.4F, 0.3F, 0.2F, 0.1F, 0.5F, 0.4F, 0.3F, 0.2F, 0.6F, 0.5F};
    for (int tile = 0; tile < 10; ++tile) EXPECT_FLOAT_EQ(WaveDelay(tile, 4), expected[tile]) << "tile " << tile;
}

}  // namespace
}  // namespace Daub
