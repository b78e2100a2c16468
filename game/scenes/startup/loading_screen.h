// What the player sees while the game starts: the wordmark, over a corridor that fills with paint.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace Daub {

inline constexpr Color LOADING_SKY = Color::Hex(0x5EC2FF);

// Brings its own canvas.
Node LoadingScreen();

}  // namespace Daub
