// The materials that the maze, the ball and the ground share for the run. Worlds and paint palettes recolour them.
#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Daub::MazeMaterials {

// The slab's colour. Every level draws its walls with a copy of the maze skin's material in this colour. The skin's
// texture covers the top of one block, a cell, and must tile; the side faces are shaded by their own vertex colours and
// show the texture at (0, 0).
const std::shared_ptr<Material>& Wall();
// Unpainted floor, with the seams between the cells. It has to stay dark.
const std::shared_ptr<Material>& Floor();
const std::shared_ptr<Material>& PaintedFloor();
// The tint of the shadow that the slab casts. The ground itself is the camera's background.
const std::shared_ptr<Material>& GroundShadow();
// For ball skins that take the palette's colour.
const std::shared_ptr<Material>& Ball();

}  // namespace Daub::MazeMaterials
