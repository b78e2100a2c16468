// Scatters the places for scenery on the ground in front of and behind a maze.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Daub {

// The world height of the ground on which the maze and the scenery stand.
inline constexpr float GROUND_HEIGHT = -0.65F;

struct DecorationPlace {
    Vec3 position{0};
    float heading = 0;
    float scale = 1;
};

// `mapSize` includes the maze's border. A decoration that finds no room is left out, with a warning.
std::vector<DecorationPlace> ScatterDecorations(Vec2 mapSize);

}  // namespace Daub
