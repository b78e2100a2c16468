// Widgets that show an amount.
#pragma once

#include "engine/scene/node.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// Set the `fillAmount` of the image of its child "Fill". Its child "Text" lies over the bar and starts out empty.
Node ProgressBar(std::string name, Vec2 size = {320, 32}, Color color = Theme::GO, float amount = 0);
// A dot with a count in its child "Text", on its parent's upper right corner.
Node Badge(std::string name, std::string text = "!", Color color = Theme::ALERT);
// A dark pill with the child "Icon" over its left end and a number in "Text".
Node CounterPill(std::string name, std::string_view icon, std::string text = "0", float width = 152);

}  // namespace Daub
