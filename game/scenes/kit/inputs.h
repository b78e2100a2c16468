// Widgets into which the player puts a value.
#pragma once

#include "engine/scene/node.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// A Slider.
Node SliderBar(std::string name, float width = 320, Color color = Theme::NEUTRAL);
// An InputField.
Node TextBox(std::string name, std::string placeholder = "", Vec2 size = {400, 64});

}  // namespace Daub
