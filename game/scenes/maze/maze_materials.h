// The materials that the maze, the ball and the ground share for the run. Worlds and paint palettes recolour them.
#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Daub::MazeMaterials {

// The slab. It takes on everything of the maze skin's material but the colour. The skin's texture covers the top of one
// block, a cell, and must tile; it runs on over the edge and down the side faces, which have darker vertex colours.
const std::shared_ptr<Material>& Wall();
// Unpainted floor, with the seams between the cells. It has to stay dark.
const std::shared_ptr<Material>& Floor();
const std::shared_ptr<Material>& PaintedFloor();
// The tint of the shadow that the slab casts. The ground itself is the camera's background.
const std::shared_ptr<Material>& GroundShadow();
// For ball skins that take the palette's colour.
const std::shared_ptr<Material>& Ball();

}  // namespace Daub::MazeMaterials
