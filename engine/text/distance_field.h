// Turns a closed outline into a picture of the distance to it, from which the shape can be drawn sharply at any size
// and with any weight.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Daub {

struct Edge {
    Vec2 from;
    Vec2 to;
};

struct DistanceField {
    // Of the lower left corner, in the outline's space.
    Vec2i origin{0};
    Vec2i size{0};
    // Rows from the bottom: 0 at `spread` outside the outline, 255 at `spread` inside.
    std::vector<uint8_t> values;
};

// The edges are in texels and must not be empty.
DistanceField MakeDistanceField(std::span<const Edge> edges, int spread);

}  // namespace Daub
