/*
 * Turns a drag into a direction, and a direction into the cell where the ball stops.
 */
#include "game/ball/sliding.h"

namespace Daub {
namespace {

// In pixels, on a screen of the reference width.
constexpr float SWIPE_THRESHOLD = 20;
constexpr float REFERENCE_SCREEN_WIDTH = 720;

}  // namespace

Vec2i StepOf(Direction direction) {
    switch (direction) {
        case Direction::LEFT: return {-1, 0};
        case Direction::RIGHT: return {1, 0};
        case Direction::UP: return {0, -1};
        // Rows count from the top, so up lowers y, while in a drag y grows upward.
        case Direction::DOWN: return {0, 1};
        case Direction::NONE: break;
    }
    return {0, 0};
}

Direction ReadSwipe(Vec2 drag, float screenWidth) {
    // The threshold grows with the screen: at 1080 pixels wide it is 20 * 1080 / 720 = 30 pixels.
    const float threshold = SWIPE_THRESHOLD * screenWidth / REFERENCE_SCREEN_WIDTH;
    const bool horizontal = std::abs(drag.x) > std::abs(drag.y);
    const float distance = horizontal ? drag.x : drag.y;
    if (distance < -threshold) return horizontal ? Direction::LEFT : Direction::DOWN;
    if (distance > threshold) return horizontal ? Direction::RIGHT : Direction::UP;
    return Direction::NONE;
}

Vec2i SlideTarget(const MazeMap& map, Vec2i from, Direction direction) {
    // A zero step would keep the loop below on the same free cell for ever.
    if (direction == Direction::NONE) return from;
    const Vec2i step = StepOf(direction);
    Vec2i cell = from;
    while (!IsWall(map, cell + step)) cell += step;
    return cell;
}

}  // namespace Daub
