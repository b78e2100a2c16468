/*
 * Checks the maze solver on two of the game's levels and two tiny maps.
 */
#include "tools/driver/maze_solver.h"

#include <gtest/gtest.h>

#include "game/levels/level_data.h"

namespace Daub {
namespace {

std::optional<std::string> Solve(const LevelData::Level& level) {
    return SolveMaze(level.TransformAndGetMap(), level.TransformAndGetStartPosition());
}

TEST(MazeSolver, FindsTheShortestWayOrSaysThatThereIsNone) {
    EXPECT_EQ(Solve(LevelData::levels[1]), "RULUR");
    EXPECT_EQ(Solve(LevelData::challengeLevels[10]).value_or("").size(), 38U);
    // An empty text means solved without a move, whereas nullopt means that no way exists.
    EXPECT_EQ(Solve({{"X"}, 0}), "");
    EXPECT_EQ(Solve({{"...", "...", "..."}, 0}), std::nullopt);
}

}  // namespace
}  // namespace Daub
