// Buttons. All squeeze and click when pressed; none pops in, nor answers an unforced Appear, without `.Do(PopIn())`.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// PRIMARY is the green of going on. VIDEO brings the play badge, the child "AdIcon".
enum class ButtonStyle { PRIMARY, VIDEO, NEUTRAL, ALERT, GEM };

inline const Vec2 BUTTON_SIZE{280, 88};
inline const Vec2 SMALL_BUTTON_SIZE{160, 72};

// The bevelled skin with the content centred on it in a row, for buttons of any make. Grey while not interactable.
Node BevelButton(std::string name, Color color, std::vector<Node> content, float roundness = 0.6F);
// A label for that row, which shrinks to leave `reserved` units of the button's width to the rest.
Node ButtonLabel(std::string name, std::string text, float reserved = 0);
// The play badge of whatever costs a video.
Node VideoBadge(float size = 48);

// Has the child "Text", and before it "Icon" when a sprite is named.
Node PushButton(std::string name, std::string text, ButtonStyle style = ButtonStyle::PRIMARY,
                std::string_view icon = {});
// Only words, as for "No thanks". White, unless given another colour for paper. Has the child "Text".
Node LinkButton(std::string name, std::string text, Color color = Colors::WHITE);
// Has the child "Icon".
Node RoundButton(std::string name, std::string_view icon, ButtonStyle style = ButtonStyle::NEUTRAL,
                 float diameter = 72);
// Sits on the upper right corner of a panel.
Node CloseButton(std::string name = "CloseButton");
// A ToggleButton.
Node ToggleSwitch(std::string name);

// Gives a bevelled button another colour.
Node::Step SkinColor(Color color);

}  // namespace Daub
