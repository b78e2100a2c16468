// The box of paints that the skins and the scenery share.
#pragma once

#include "engine/math/color.h"

namespace Daub::ToyColors {

// Named paints, written as red, green and blue hex bytes and fixed at compile time. Being inline
// constexpr, they can sit in a header that several sources include, and constant expressions can
// use them. The scenery also mixes, lightens and darkens them, so a change to GREEN shifts leaves,
// bushes and cactus columns together.
inline constexpr Color SNOW = Color::Hex(0xFFFFFF);
inline constexpr Color CREAM = Color::Hex(0xFFF1D0);
inline constexpr Color COAL = Color::Hex(0x24243C);
inline constexpr Color STEEL = Color::Hex(0xB4C0D6);
inline constexpr Color STONE = Color::Hex(0x8F96AE);
inline constexpr Color RED = Color::Hex(0xF5404E);
inline constexpr Color ORANGE = Color::Hex(0xFF8A2B);
inline constexpr Color YELLOW = Color::Hex(0xFFD23F);
inline constexpr Color LIME = Color::Hex(0x8BDC4A);
inline constexpr Color GREEN = Color::Hex(0x3DBE5E);
inline constexpr Color PINE = Color::Hex(0x1F8A55);
inline constexpr Color CYAN = Color::Hex(0x55E0F0);
inline constexpr Color BLUE = Color::Hex(0x3A94FF);
inline constexpr Color VIOLET = Color::Hex(0xB866FF);
inline constexpr Color PINK = Color::Hex(0xFF7DB5);
inline constexpr Color BLUSH = Color::Hex(0xFFB8C8);
inline constexpr Color SAND = Color::Hex(0xF2C57C);
inline constexpr Color BARK = Color::Hex(0x9A6238);

}  // namespace Daub::ToyColors
