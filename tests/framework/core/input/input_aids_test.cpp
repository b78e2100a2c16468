/*
 * Feeds touches and keys through the input devices to check the on-screen joystick and the replay
 * of recorded pointer input, both switched on by the fixture's config. Each touch is followed by
 * one step, so it takes a frame of its own. In the replay tests X starts a recording and Z plays
 * it back through the same Input calls that report the real pointer.
 */
#include "engine/core/display.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/input/p_joystick.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

class InputAidsTest : public FrameworkTest {
protected:
    InputAidsTest() : FrameworkTest({"app.joystickConfig.enabled=true", "app.inputReplay=true"}) {}

    void Finger(TouchPhase phase, Vec2 position) {
        InputDevices::Current().QueueTouch(phase, position);
        Step();
    }
    void Key(KeyboardKey key) {
        InputDevices::Current().QueueKey(key, true);
        InputDevices::Current().QueueKey(key, false);
        Step(2);
    }
};

TEST_F(InputAidsTest, TheJoystickHasADeadZoneAndDragsItsOriginAlong) {
    Display::Current().size = {1440, 2560};
    Finger(TouchPhase::BEGAN, {500, 500});
    EXPECT_TRUE(PJoystick::Pressed());
    // Nine pixels are still inside the dead zone, so the stick is down but not dragging.
    Finger(TouchPhase::MOVED, {509, 500});
    EXPECT_TRUE(PJoystick::Down() && !PJoystick::Pressed() && !PJoystick::Dragging());
    // Full deflection is 100 pixels, so 50 give 0.5.
    Finger(TouchPhase::MOVED, {500, 550});
    EXPECT_EQ(PJoystick::Get(), Vec2(0, 0.5F));
    // The finger is 150 pixels from the origin, which follows it from 500 to 550 so that the
    // distance stays at 100.
    Finger(TouchPhase::MOVED, {650, 500});
    EXPECT_EQ(PJoystick::Get(), Vec2(1, 0));
    Finger(TouchPhase::ENDED, {650, 500});
    EXPECT_TRUE(!PJoystick::Down() && PJoystick::Get() == Vec2(0));
    EXPECT_EQ(PJoystick::StartPosition(), Vec2(550, 500));
}

TEST_F(InputAidsTest, AReplayStandsInForThePointerUntilTheNextLevelStart) {
    MessageManager::Listen("CommonLevel", [] { return 4; });
    Key(KeyboardKey::X);
    Finger(TouchPhase::BEGAN, {10, 10});
    for (const float x : {20.0F, 40.0F, 70.0F}) Finger(TouchPhase::MOVED, {x, 10});
    // The win ends the recording, so the lift at 300, 300 is not part of it.
    EventManager::Call(Events::Progression::Win{0, false, 0});
    Finger(TouchPhase::ENDED, {300, 300});

    Key(KeyboardKey::Z);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // One step ten frames long makes all three moves due together: the delta is 70 - 10 = 60, but
    // the delta time is that of one recorded frame.
    Step(1, 10 * FRAME);
    EXPECT_EQ(Input::MousePosition(), Vec2(70, 10));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(60, 0));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, FRAME);
    RestartLevel();
    // The restart drops the replay and the real pointer shows again.
    EXPECT_EQ(Input::MousePosition(), Vec2(300, 300));
}

TEST_F(InputAidsTest, AQuickTapIsReplayedInFramesSlowerThanItsOwn) {
    MessageManager::Listen("CommonLevel", [] { return 4; });
    Key(KeyboardKey::X);
    Step(5);
    Finger(TouchPhase::BEGAN, {10, 10});
    Finger(TouchPhase::ENDED, {10, 10});
    Step(5);
    Key(KeyboardKey::X);

    Key(KeyboardKey::Z);
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        // Press and release both fall due within one of these long frames, yet must be seen in
        // separate frames, the press first.
        Step(1, 4 * FRAME);
        if (Input::GetMouseButtonDown()) seen += "down at " + std::to_string(Input::MousePosition().x) + " ";
        if (Input::GetMouseButtonUp()) seen += "up";
    }
    EXPECT_EQ(seen, "down at 10.000000 up");
}

}  // namespace
}  // namespace Daub
