// The plain pictures that the other widgets are made of. Each is one object with an Image, and lets the pointer
// through.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// A radius that rounds the ends of any shape fully.
inline constexpr float FULLY_ROUND = 1000;

// A picture from assets/art, as large as fits a square of that size.
Node Icon(std::string name, std::string_view sprite, float size, Color tint = Colors::WHITE);
// The same for a white "glyph-*" picture, given an edge of ink so that it reads on any colour.
Node Glyph(std::string name, std::string_view sprite, float size);
Node Disc(std::string name, float diameter, Color color);
// The white grip of a switch or a slider.
Node Knob(std::string name, float diameter);
// The game's name between two splats, for the strip that waits for a banner.
Node Wordmark(std::string name = "Wordmark");

// These three fill their parent, unless they are given a size. The corners of a rounded one keep their radius when it
// changes size, and shrink only where they would not fit.
Node Plain(std::string name, Color color);
Node Rounded(std::string name, Color color, float radius);
// Only the edge of a rounded shape, as wide as the radius: for a layer whose middle the next one covers.
Node RoundedRim(std::string name, Color color, float radius);
// A large, opaque Rounded that is cheaper to draw, since its child "Middle" needs no texture.
Node RoundedArea(std::string name, Color color, float radius);
// A rounded shape whose corners its owner sets from its size, as a button's skin does.
Node RoundedSkinLayer(std::string name, Color color, bool drawsCenter = true);

// A soft shadow below its parent.
Node DropShadow();
// Slowly turning rays, to put behind a reward.
Node Rays(std::string name, float diameter, Color color = Colors::WHITE.WithAlpha(0.55F));

}  // namespace Daub
