// What follows from a maze's grid alone: its reward, the gems of a bonus level and the timing of the floor's wave.
#pragma once

#include <vector>

#include "game/levels/maze_map.h"

namespace Daub {

inline constexpr int PERFECT_REWARD_GEMS = 10;

int LevelRewardGems(const MazeMap& map, bool challenge);

// The cells that get a gem: those of a walk from the start that goes straight on until a wall makes it turn.
std::vector<Vec2i> GemPath(MazeMap map, Vec2i start);

// Seconds from the win until a floor tile first rises. Tiles are counted in the order of FloorCells.
float WaveDelay(int tileIndex, int mapHeight);

}  // namespace Daub
