/*
 * Draws the benchmark's scene offscreen until it is warm, then checks that further frames allocate
 * nothing and that the draw calls stay within bounds.
 */
#include "tools/bench/test_scene.h"

#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tests/support/engine_test.h"
#include "tools/driver/allocation_counter.h"

namespace Daub {
namespace {

using TestSceneTest = EngineTest;

TEST_F(TestSceneTest, IsDrawnInFewCallsAndAllocatesNothingOnceWarm) {
    const Window window({.size = Vec2i(270, 480), .offscreen = true});
    Renderer renderer;
    SpawnTestScene();
    const auto runAndDraw = [&](int pictures) {
        for (int i = 0; i < pictures; ++i) {
            // Each picture follows 20 steps, so the 4 measured pictures cover 80 frames, as many
            // as the sanitizer's branch steps without drawing.
            Step(20);
            renderer.Draw();
        }
    };
    runAndDraw(8);
    const int64_t before = AllocationCount();
#if __has_feature(address_sanitizer)
    // The sanitizer's count takes in the graphics driver's own calls of malloc.
    Step(80);
#else
    runAndDraw(4);
#endif
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(renderer.DrawCalls(), 4);
    EXPECT_LE(renderer.DrawCalls(), 40);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace Daub
