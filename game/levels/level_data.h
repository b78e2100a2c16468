// The catalogue of mazes that is built into the game. Level number n is element n - 1 of its list.
#pragma once

#include <string_view>
#include <vector>

#include "game/levels/maze_map.h"

namespace Daub::LevelData {

class Level {
public:
    // The rows run from the top. Without an "X" the ball starts on the leftmost floor cell of the bottom row.
    Level(const std::vector<std::string_view>& readableMap, int perfectMoves);

    // A copy, for the caller to change.
    MazeMap TransformAndGetMap() const { return map; }
    Vec2i TransformAndGetStartPosition() const { return startPosition; }
    Vec2i GetMapSize() const { return map.Size(); }
    int GetPerfectMoveCount() const { return perfectMoveCount; }

private:
    MazeMap map;
    Vec2i startPosition;
    int perfectMoveCount;
};

// NOLINTBEGIN(readability-identifier-naming): they read as the fields of LevelData.
extern const std::vector<Level> levels;
extern const std::vector<Level> bonusLevels;
extern const std::vector<Level> challengeLevels;
// NOLINTEND(readability-identifier-naming)

}  // namespace Daub::LevelData
