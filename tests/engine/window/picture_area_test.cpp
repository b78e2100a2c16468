/*
 * Checks that FitPicture centres a portrait picture in the window: 1920x960 leaves 690 pixels on
 * either side of a 540 wide picture, and an empty window still yields 1x1.
 */
#include "engine/window/picture_area.h"

#include <gtest/gtest.h>

namespace Daub {
namespace {

TEST(PictureArea, StaysPortraitWithBarsAroundIt) {
    const std::pair<Vec2i, Rect> cases[] = {
        {{540, 960}, {{0, 0}, {540, 960}}},
        {{576, 1280}, {{0, 0}, {576, 1280}}},
        {{1920, 960}, {{690, 0}, {540, 960}}},
        {{450, 2000}, {{0, 500}, {450, 1000}}},
        {{0, 0}, {{0, 0}, {1, 1}}},
    };
    for (const auto& [window, picture] : cases) EXPECT_EQ(FitPicture(window), picture) << window.x << "x" << window.y;
    EXPECT_EQ(FirstWindowSize({1366, 728}), Vec2i(360, 640));
}

}  // namespace
}  // namespace Daub
