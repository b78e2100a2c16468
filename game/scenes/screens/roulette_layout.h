// The prize wheel's screen.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace Daub {

// What the player knows the wheel by: its screen's title, and the caption of its button on the home screen.
inline constexpr std::string_view WHEEL_NAME = "Wheel";

Node RouletteMenuLayout();

}  // namespace Daub
