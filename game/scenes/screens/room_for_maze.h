// The rows of the screen that the counters, buttons, ribbons, bars and cards around a level leave free for its maze,
// from the layouts of those screens and what the UI manager shows in the level that starts.
#pragma once

#include "game/camera/camera_controller.h"

namespace Daub {

CameraController::FreeRows RoomForMaze();

}  // namespace Daub
