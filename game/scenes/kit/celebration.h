// Widgets that celebrate a reward.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// Fills the screen with confetti from both sides, each time that it is activated.
Node ConfettiCannons(std::string name = "Confetti");
// Sparkles that come and go within a box of that size.
Node Twinkles(std::string name, Vec2 area);
// A band of light that sweeps across the face of a bevelled button now and then.
Node Gleam(std::string name = "LightMask");

}  // namespace Daub
