// The models of the ball skins, each one vertex-coloured mesh of diameter 1 with its best side up.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/mesh/mesh.h"

namespace Daub {

struct BallModel {
    std::string_view id;
    std::shared_ptr<Mesh> (*build)();
    // Turns for each cell moved.
    float roll;
};

// Balls that look alike from all sides, and roll.
std::span<const BallModel> ToyBalls();
// Faces and things with a top, which slide upright.
std::span<const BallModel> CharacterBalls();

}  // namespace Daub
