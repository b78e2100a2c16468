// The game's two scenes. The start-up scene holds the loading screen and the managers, which last for the run; the
// game scene replaces it once and holds the world and the screens.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Daub {

// Checks the configuration, which throws a StartupError, and enters the start-up scene.
void StartGame();

// In both, components wake and start from top to bottom, and that is also the order of their listeners.
std::vector<Node> StartupScene();
std::vector<Node> GameScene();

}  // namespace Daub
