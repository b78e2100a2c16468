/*
 * Checks the built-in level catalogue, the start cells, the placing of cells in the world and the
 * bounds of the grid.
 */
#include "game/levels/level_data.h"

#include <gtest/gtest.h>

namespace Daub {
namespace {

TEST(LevelData, HoldsTheWholeCatalogue) {
    EXPECT_EQ(LevelData::levels.size(), 60U);
    EXPECT_EQ(LevelData::bonusLevels.size(), 10U);
    EXPECT_EQ(LevelData::challengeLevels.size(), 15U);
    EXPECT_EQ(LevelData::levels[9].GetMapSize(), Vec2i(15, 30));
    EXPECT_EQ(LevelData::bonusLevels.back().GetMapSize(), Vec2i(7, 16));
    EXPECT_EQ(LevelData::challengeLevels.back().GetPerfectMoveCount(), 27);
}

TEST(LevelData, TheBallStartsOnTheMarkOrElseAtTheBottomLeft) {
    const std::pair<int, Vec2i> starts[] = {{1, {0, 3}}, {9, {1, 7}}, {13, {3, 7}}, {21, {3, 4}}, {36, {0, 0}}};
    for (const auto& [number, start] : starts) {
        // Level numbers start at 1 and the array at 0.
        EXPECT_EQ(LevelData::levels[number - 1].TransformAndGetStartPosition(), start) << "level " << number;
    }
    EXPECT_EQ(LevelData::Level({"O.", "OO"}, 1).TransformAndGetStartPosition(), Vec2i(0, 0));
}

TEST(MazeMap, IsCentredOnTheOriginWithTheTopRowFarthest) {
    // For 3x4 cells the middle is at column 1 and row 1.5, so cell (0, 0) lands at x = 0 - 1 and z
    // = 1.5 - 0.
    EXPECT_EQ(CellToWorld({3, 4}, {0, 0}, 0), Vec3(-1, 0, 1.5F));
    EXPECT_EQ(CellToWorld({3, 4}, {2, 3}, 0.3F), Vec3(1, 0.3F, -1.5F));
    // Cells outside the map must convert as well.
    EXPECT_EQ(CellToWorld({3, 4}, {-1, 4}, 0), Vec3(-2, 0, -2.5F));
}

TEST(Grid, RefusesACellBeyondItsEdgeInsteadOfWrappingToTheNextColumn) {
    const Grid<int> grid({3, 4});
    // Counted column by column with four rows, (0, 4) would be index 4, which is cell (1, 0), and
    // (1, -1) would be (0, 3).
    EXPECT_THROW(grid[Vec2i(0, 4)], std::out_of_range);
    EXPECT_THROW(grid[Vec2i(1, -1)], std::out_of_range);
}

}  // namespace
}  // namespace Daub
