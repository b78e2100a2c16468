// A colour with straight (not premultiplied) alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace Daub {

// Four floats that constexpr helpers build from bytes and combine channel by channel, each
// returning a new colour. Nothing here clamps, so a sum such as 0.8 + 0.5 leaves the range. A
// default colour is opaque white, which changes nothing when multiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 255) {
        const auto unit = [](uint32_t byte) { return static_cast<float>(byte) / 255; };
        return {unit(red), unit(green), unit(blue), unit(alpha)};
    }
    // Reads 0xRRGGBB: 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits above the lowest 24 are
    // masked off.
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    // Closes this share of the gap to white: 0.2 lighter by 0.5 gives 0.6.
    constexpr Color Lighter(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Daub
