// The patterns of the maze skins. Each covers the top of one wall block and tiles with its neighbours.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Daub {

struct WallPattern {
    std::string_view id;
    // How much of the pattern's ink lies on a point of the tile, from 0 to 1. The tile runs from 0 to 1, y downward.
    float (*inkAt)(Vec2 point);
    // Kept light, so that the paint stays the loudest thing in the maze.
    Color ink;
    // The bold colours of the small block that stands for the skin in the shop and among prizes.
    Color sampleGround;
    Color sampleInk;
};

std::span<const WallPattern> WallPatterns();

// White where there is no ink, to be tinted by the world's wall colour.
std::shared_ptr<Texture> PaintWallPattern(const WallPattern& pattern);
std::shared_ptr<Texture> PaintWallSample(const WallPattern& pattern);

}  // namespace Daub
