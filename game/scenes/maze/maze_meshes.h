// The shapes of the maze's pieces.
#pragma once

#include <memory>

#include "engine/mesh/mesh.h"

namespace Daub::MazeMeshes {

// How far a wall's rounded edge reaches into the channel.
inline constexpr float WALL_LIP = 0.1F;

// These three are in the units of a wall block, a unit cube that the builder flattens.
std::shared_ptr<Mesh> WallTop();
// The rounded edge and the face below it. At a heading of 0 it is the front, which looks along -z.
std::shared_ptr<Mesh> WallSide(float heading);
// The quarter turn at the right end of that side.
std::shared_ptr<Mesh> WallCorner(float heading);

// These two run around a slab of that size, in world units.
std::shared_ptr<Mesh> SlabRim(Vec2 size);
std::shared_ptr<Mesh> SlabShadow(Vec2 size);

std::shared_ptr<Mesh> Gem();
// In the xy plane, bow up.
std::shared_ptr<Mesh> Key();

}  // namespace Daub::MazeMeshes
