/*
 * Computes rewards, gem places and wave delays from the grid alone. GemPath walks on its own copy
 * of the maze and uses the cell values as visit counters.
 */
#include "game/maze/maze_rules.h"

#include <array>
#include <optional>

namespace Daub {
namespace {

constexpr float CELLS_PER_GEM = 2.5F;
constexpr int MAX_REWARD_GEMS = 40;
constexpr float CHALLENGE_REWARD_FACTOR = 1.5F;

constexpr float WAVE_STEP = 0.1F;

// Each is a quarter turn from the one before.
constexpr std::array<Vec2i, 4> HEADINGS{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
// The walk adds this to a cell on each visit, and never turns into one that it has visited twice.
constexpr int VISIT = 2;

std::optional<size_t> FirstHeading(const MazeMap& map, Vec2i start) {
    for (size_t heading = 0; heading < HEADINGS.size(); ++heading) {
        if (!IsWall(map, start + HEADINGS[heading])) return heading;
    }
    return std::nullopt;
}

std::optional<size_t> NextHeading(const MazeMap& map, Vec2i cell, size_t heading) {
    // Going straight on ignores the visit count; only turns respect it. Turning back is not tried,
    // so a dead end finishes the walk.
    if (!IsWall(map, cell + HEADINGS[heading])) return heading;
    for (const size_t quarterTurns : {1, 3}) {
        const size_t turned = (heading + quarterTurns) % HEADINGS.size();
        const Vec2i next = cell + HEADINGS[turned];
        if (!IsWall(map, next) && map[next] != 2 * VISIT) return turned;
    }
    return std::nullopt;
}

}  // namespace

int LevelRewardGems(const MazeMap& map, bool challenge) {
    const auto floorCount = static_cast<float>(FloorCells(map).size());
    // The cap comes before the challenge factor: 33 floor cells give 13 gems, or 19 in a
    // challenge, and 100 or more give 40, or 60.
    const int reward = std::min(static_cast<int>(floorCount / CELLS_PER_GEM), MAX_REWARD_GEMS);
    return challenge ? static_cast<int>(static_cast<float>(reward) * CHALLENGE_REWARD_FACTOR) : reward;
}

std::vector<Vec2i> GemPath(MazeMap map, Vec2i start) {
    std::vector<Vec2i> path;
    Vec2i cell = start;
    for (std::optional<size_t> heading = FirstHeading(map, start); heading;) {
        // A cell is plain FLOOR only on the first visit, so crossing it again adds no second gem.
        if (cell != start && map[cell] == Cell::FLOOR) path.push_back(cell);
        // The step is even, so floor goes 0, 2, 4 and a START cell 5, 7, 9, and neither becomes
        // WALL.
        map[cell] += VISIT;
        heading = NextHeading(map, cell, *heading);
        if (heading) cell += HEADINGS[*heading];
    }
    return path;
}

float WaveDelay(int tileIndex, int mapHeight) {
    // With height 10, tile 0 waits 1 second, tile 9 only 0.1 and tile 10 1.1.
    const int steps = mapHeight + tileIndex / mapHeight - tileIndex % mapHeight;
    return WAVE_STEP * static_cast<float>(steps);
}

}  // namespace Daub
