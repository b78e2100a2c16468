/*
 * Checks the game's clocks against steps of known length, and the conversion of uneven frames into
 * whole ones.
 */
#include "framework/core/time/game_time.h"

#include "engine/time/time.h"
#include "framework/core/debug/debug_console.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using GameTimeTest = FrameworkTest;

TEST_F(GameTimeTest, ClocksAreCappedAndOnlyOneIsScaled) {
    const float start = GameTime::TimeSinceStart();
    Step(1, 0.5);
    for (const char* line : {"slowdown", "time.slowdown", "speedup"}) DebugConsole::Execute(line);
    Step(6);
    // The half-second frame counts as only 1/15. The commands leave half speed, so six frames of
    // 1/60 add 0.05 here and 0.1 to the real clock.
    EXPECT_NEAR(GameTime::TimeSinceStart() - start, 1.0 / 15 + 0.05, 1e-5);
    EXPECT_NEAR(GameTime::RealTimeSinceStart() - start, 1.0 / 15 + 0.1, 1e-5);
}

TEST_F(GameTimeTest, FrameEquivalenceCarriesWhatIsLeftOver) {
    // The sums before rounding down are 1.62, 2.24, 1.86, 2.48 and 2.10, each including the
    // fraction left by the one before.
    for (const int expected : {1, 2, 1, 2, 2}) {
        Step(1, 1.62 * FRAME);
        EXPECT_EQ(GameTime::FrameEquivalence(), expected);
        EXPECT_EQ(GameTime::UnscaledFrameEquivalence(), expected);
    }
}

}  // namespace

}  // namespace Daub
