/*
 * Sizes the picture by limiting each side against the other, and the first window by counting
 * whole 9:16 units.
 */
#include "engine/window/picture_area.h"

namespace Daub {
namespace {

constexpr int WIDTH_UNITS = 9;
constexpr int SHORTEST_HEIGHT_UNITS = 16;
constexpr int TALLEST_HEIGHT_UNITS = 20;
constexpr float DESKTOP_SHARE = 0.9F;

int DivideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace

// A 1920x1080 window gives a width of 607.5, rounded up to 608, and the full height, 656 pixels
// from the left.
Rect FitPicture(Vec2i windowSize) {
    const Vec2i size{
        std::clamp(DivideRoundingUp(windowSize.y * WIDTH_UNITS, SHORTEST_HEIGHT_UNITS), 1, std::max(windowSize.x, 1)),
        std::clamp(DivideRoundingUp(windowSize.x * TALLEST_HEIGHT_UNITS, WIDTH_UNITS), 1, std::max(windowSize.y, 1))};
    return {Vec2((windowSize - size) / 2), Vec2(size)};
}

Vec2i FirstWindowSize(Vec2i desktopSize) {
    // A desktop of 1920x1080 leaves 972 of its height, so `unit` is 60 and the window 540x960.
    const Vec2i room = Vec2(desktopSize) * DESKTOP_SHARE;
    const int unit = std::max(std::min(room.x / WIDTH_UNITS, room.y / SHORTEST_HEIGHT_UNITS), 1);
    return {unit * WIDTH_UNITS, unit * SHORTEST_HEIGHT_UNITS};
}

}  // namespace Daub
