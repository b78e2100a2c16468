/*
 * Table and map checks for two functions: one turns a drag into a direction, the other finds the
 * cell where a slide from a given cell ends.
 */
#include "game/ball/sliding.h"

#include <gtest/gtest.h>

#include "game/levels/level_data.h"

namespace Daub {
namespace {

TEST(Sliding, ASwipeFollowsItsLongerAxisOnceItIsLongEnoughForTheScreen) {
    const struct {
        Vec2 drag;
        float screenWidth;
        Direction expected;
    } cases[] = {
        {{21, 5}, 720, Direction::RIGHT},  {{-21, 20}, 720, Direction::LEFT}, {{0, 21}, 720, Direction::UP},
        {{30, -30}, 720, Direction::DOWN}, {{20, 0}, 720, Direction::NONE},   {{40, 0}, 1440, Direction::NONE},
        {{41, 0}, 1440, Direction::RIGHT},
    };
    // At width 720 a drag of 20 is too short and 21 counts; at 1440 the limit is 40, so it grows
    // with the width. Positive y means up, and the tie (30, -30) goes to the vertical axis.
    for (const auto& [drag, screenWidth, expected] : cases) {
        EXPECT_EQ(ReadSwipe(drag, screenWidth), expected) << drag.x << ", " << drag.y << " at " << screenWidth;
    }
}

TEST(Sliding, TheBallCrossesPaintAndStopsAtAWallOrTheEdge) {
    MazeMap map = LevelData::Level({"...O.", "....."}, 1).TransformAndGetMap();
    map[{1, 0}] = Cell::PAINTED;
    EXPECT_EQ(SlideTarget(map, {0, 0}, Direction::RIGHT), Vec2i(2, 0));
    EXPECT_EQ(SlideTarget(map, {4, 1}, Direction::LEFT), Vec2i(0, 1));
    EXPECT_EQ(SlideTarget(map, {0, 0}, Direction::DOWN), Vec2i(0, 1));
    // The wall at (3, 0) is directly above, so the ball stays where it is.
    EXPECT_EQ(SlideTarget(map, {3, 1}, Direction::UP), Vec2i(3, 1));
    EXPECT_EQ(SlideTarget(map, {1, 1}, Direction::NONE), Vec2i(1, 1));
}

}  // namespace
}  // namespace Daub
