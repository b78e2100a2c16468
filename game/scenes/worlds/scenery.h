// The worlds' scenery. Each piece is one low-poly mesh, a little over one unit across, that stands on y = 0 and looks
// right from above whichever way it is turned.
#pragma once

#include <memory>
#include <string_view>

#include "engine/mesh/mesh.h"

namespace Daub {

// Null for a name that does not exist.
std::shared_ptr<Mesh> BuildScenery(std::string_view name);

}  // namespace Daub
