/*
 * Queues touch and key events, then steps the engine frame by frame to see how InputDevices hands
 * them out and what a pause does to those still held.
 */
#include "engine/input/input_devices.h"

#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using InputDevicesTest = EngineTest;

// Events of one frame are spread over the next ones: the press, a still touch, both moves joined
// into 90 - 10 = 80, the release, then nothing.
TEST_F(InputDevicesTest, AFlickWithinOneFrameIsSeenStepByStep) {
    InputDevices& input = InputDevices::Current();
    input.QueueTouch(TouchPhase::BEGAN, {10, 10});
    input.QueueTouch(TouchPhase::MOVED, {40, 10});
    input.QueueTouch(TouchPhase::MOVED, {90, 10});
    input.QueueTouch(TouchPhase::ENDED, {90, 10});
    Step();
    EXPECT_TRUE(input.WasPointerPressed());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::STATIONARY);
    Step();
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.Touches()[0].deltaPosition, Vec2(80, 0));
    Step();
    EXPECT_TRUE(input.WasPointerReleased());
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputDevicesTest, APauseLetsGoOfFingersAndKeys) {
    InputDevices& input = InputDevices::Current();
    input.QueueTouch(TouchPhase::BEGAN, {10, 10});
    input.QueueKey(KeyboardKey::LEFT_SHIFT, true);
    Step();
    // No event lets go of the finger or the key, so only the pause can end them.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::CANCELED);
    EXPECT_FALSE(input.IsKeyHeld(KeyboardKey::LEFT_SHIFT));
}

}  // namespace
}  // namespace Daub
