// The templates of what a maze is made of, and the pool that keeps their copies.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// For the start-up scene.
Node LevelPoolLayout();
Node KeyLayout();

}  // namespace Daub
