// The colours and measures that all screens share.
#pragma once

#include <cmath>

#include "engine/math/color.h"

namespace Daub::Theme {

inline constexpr Color INK = Color::Hex(0x2B2D5B);
inline constexpr Color PAPER = Color::Hex(0xFFFDF7);
inline constexpr Color BACKDROP = INK.WithAlpha(0.7F);
// On paper: quiet text, rules and rims, and the ground of cards.
inline constexpr Color SOFT_INK = Color::Hex(0x6C6F9F);
inline constexpr Color MIST = Color::Hex(0xCBC9E8);
inline constexpr Color CARD = Color::Hex(0xEFEDFB);

inline constexpr Color GO = Color::Hex(0x3DD16F);
inline constexpr Color VIDEO = Color::Hex(0xFFB930);
inline constexpr Color NEUTRAL = Color::Hex(0x3AA0FF);
inline constexpr Color ALERT = Color::Hex(0xFF5A6E);
inline constexpr Color GEM = Color::Hex(0xC45CFF);
inline constexpr Color KEY = Color::Hex(0xFFD23F);

inline constexpr float SCREEN_MARGIN = 24;
// The strip that the banner ad takes along the bottom of the safe area, over every screen. Keep controls above it.
inline constexpr float AD_BAR_HEIGHT = 64;
inline constexpr float GAP = 16;
inline constexpr float PANEL_RADIUS = 32;
inline constexpr float CARD_RADIUS = 20;
// The ink line around buttons and panels, which matches that of the icons.
inline constexpr float OUTLINE = 3.5F;
// No text is set smaller: labels that outgrow their room shrink as far as this.
inline constexpr float MIN_FONT_SIZE = 18;

// The side of a thing of that colour that is turned from the light: darker, and richer instead of greyer.
inline Color Shade(Color color) {
    const auto shade = [](float channel) { return std::pow(channel, 1.6F) * 0.84F; };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

}  // namespace Daub::Theme
