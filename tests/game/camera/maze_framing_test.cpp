/*
 * Checks the framing calculation without a scene, using numbers alone. A maze is first measured
 * with the whole height free, and its projected span then serves as the base for limits that cut
 * into it or leave room. FrameMaze answers with a distance and a look-at point, and SpanOf
 * projects the maze again to prove that it lies within the limits. WidthFit is the independent
 * reference for the distance at which no step back was needed.
 */
#include "game/camera/maze_framing.h"

#include <cmath>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Daub {
namespace {

constexpr float FIELD_OF_VIEW = 50;

// The distance at which the maze's width, and a quarter of it again, fills the view, seen down the fixed tilt.
float WidthFit(const MazeView& view) {
    // A 15x30 maze at 9:16 gives about 6.24 + 35.74 + 5, so a distance near 47.
    return view.size.y * 0.20791166F + view.size.x * 1.25F / (2 * view.aspect * std::tan(Radians(FIELD_OF_VIEW / 2))) +
           5;
}

// Free rows made from where the centred maze would stand: how much the bar below and the titles above would cover.
struct Case {
    // Positive values push a limit into the centred maze and negative ones leave slack. With 0.05
    // below and -0.1 above, a slide is enough; with 0.1 and -0.05 the slack above is too small, so
    // the camera must also step back.
    const char* what;
    float coveredBelow;
    float coveredAbove;
    // What the camera has to do.
    bool slides;
    bool stepsBack;
};

TEST(MazeFramingTest, TheMazeIsCentredWhereItFitsSlidWhereItMustAndShrunkOnlyWhereItIsTooTall) {
    const Case cases[] = {
        {"nothing in the way", -0.02F, -0.02F, false, false},
        {"a bar below", 0.05F, -0.1F, true, false},
        {"titles above", -0.1F, 0.05F, true, false},
        {"both", 0.05F, 0.05F, true, true},
        {"a bar below that leaves too little room above", 0.1F, -0.05F, true, true},
    };
    for (const Vec2 size : {Vec2(3, 4), Vec2(15, 30), Vec2(11, 11)}) {
        for (const float aspect : {9.0F / 16, 9.0F / 20}) {
            const MazeView free{size, FIELD_OF_VIEW, aspect, -1, 1};
            const MazeSpan centred = SpanOf(free, {WidthFit(free), 0});
            // The centred maze must leave room at both ends, or limits moved outwards by up to 0.1
            // could fall outside the view.
            ASSERT_GT(centred.lowest, -0.9F);
            ASSERT_LT(centred.highest, 0.9F);
            for (const Case& each : cases) {
                const std::string what = fmt::format("{}x{} at {}: {}", size.x, size.y, aspect, each.what);
                const MazeView view{size, FIELD_OF_VIEW, aspect, centred.lowest + each.coveredBelow,
                                    centred.highest - each.coveredAbove};
                const MazeFraming framing = FrameMaze(view);
                const MazeSpan span = SpanOf(view, framing);
                EXPECT_GE(span.lowest, view.lowest - 1e-4F) << what;
                EXPECT_LE(span.highest, view.highest + 1e-4F) << what;
                // A look-at point of exactly 0 means that the maze was left centred.
                EXPECT_EQ(framing.lookAt != 0, each.slides) << what;
                if (each.stepsBack) {
                    // Then it fills the free rows exactly.
                    EXPECT_GT(framing.distance, WidthFit(view)) << what;
                    EXPECT_NEAR(span.lowest, view.lowest, 1e-4F) << what;
                    EXPECT_NEAR(span.highest, view.highest, 1e-4F) << what;
                } else {
                    EXPECT_NEAR(framing.distance, WidthFit(view), 1e-3F) << what;
                }
                if (each.slides && !each.stepsBack) {
                    // A slide has to end with the maze touching one of the limits; touching
                    // neither would mean that it moved too far.
                    EXPECT_TRUE(std::abs(span.lowest - view.lowest) < 1e-4F ||
                                std::abs(span.highest - view.highest) < 1e-4F)
                        << what << ": slid no further than it must";
                }
            }
        }
    }
}

TEST(MazeFramingTest, TheCameraLooksDownAtTheFixedTiltAtThePointItFrames) {
    const MazeFraming framing{.distance = 20, .lookAt = 1.5F};
    const Vec3 position = framing.Position();
    // The two factors are the cosine and sine of 12 degrees, the camera's lean from straight
    // above. Distance 20 gives a height of about 19.56 and a z of 1.5 - 4.16 = -2.66.
    EXPECT_NEAR(position.y, 20 * 0.9781476F, 1e-4F);
    EXPECT_NEAR(position.z, 1.5F - 20 * 0.20791166F, 1e-4F);
    EXPECT_EQ(position.x, 0);
}

}  // namespace
}  // namespace Daub
