// Small changes to any widget, applied with Do: `Label("Name").Do(AlignLeft()).Do(Tinted(Theme::GEM))`.
#pragma once

#include "engine/scene/node.h"
#include "framework/core/ui/animated_ui_element.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// Pops in when its screen is shown with animation, and shrinks away when it is hidden so; it then stays at scale zero
// until it next appears. A higher importance keeps it pulsing or wiggling.
Node::Step PopIn(AnimatedUiElement::Importance importance = AnimatedUiElement::Importance::NORMAL);
// Undoes PopIn.
Node::Step NoPopIn();
// Keeps the widget, which is anchored to an edge of the screen, inside the safe area.
Node::Step InSafeArea();
// For a canvas of its own, which the UI manager does not look after: moves its widgets that keep to the safe area.
Node::Step AdjustedToSafeArea();
// Makes anything a button with the squeeze and the click.
Node::Step Pressable();
// Keeps the pointer from what lies behind the widget's picture.
Node::Step BlocksPointer();
Node::Step Clipped();
// Adds a canvas group.
Node::Step Fadeable(float alpha = 1);
// Leaves the widget where it is put, although its parent is a row, a column, a grid or a button.
Node::Step Floating();

// For the widget's own picture or text.
Node::Step Tinted(Color color);
// Multiplies the colour towards the lower edge.
Node::Step Gradient(Color bottomTint);

// For labels. A larger font makes the rectangle high enough for it.
Node::Step FontSize(float size);
Node::Step Align(Vec2 anchor);
Node::Step AlignLeft();
Node::Step AlignRight();
// For text from outside the game, in which nothing may be taken for a tag.
Node::Step NoTags();

// Applies a modifier to a part of a widget: `PushButton(...).Do(OnChild("Text", FontSize(40)))`.
Node::Step OnChild(std::string path, Node::Step step);

}  // namespace Daub
