/*
 * Checks a recording on its own, without the engine running. Record takes a time, the length of
 * its frame and the pointer state; PlayTo then hands out one due touch per call until none is
 * left.
 */
#include "framework/core/input/touch_recording.h"

#include <gtest/gtest.h>

namespace Daub {
namespace {

using Frame = TouchRecording::PointerFrame;

TEST(TouchRecordingTest, ATapWithinOneFrameIsPlayedAsAPressAndThenARelease) {
    TouchRecording recording;
    recording.Record(0, 0.1F, {});
    recording.Record(0.1F, 0.1F, {.pressed = true, .released = true, .position = {5, 5}});
    recording.Record(0.2F, 0.1F, {});

    // The shared frame yields two touches, and a cancel closes the playback.
    std::vector<TouchPhase> played;
    while (const auto touch = recording.PlayTo(1)) played.push_back(touch->phase);
    EXPECT_EQ(played, (std::vector{TouchPhase::BEGAN, TouchPhase::ENDED, TouchPhase::CANCELED}));
}

TEST(TouchRecordingTest, MovesCarryTheirFrameTimeAndAddUpWhenTheyComeDueTogether) {
    TouchRecording recording;
    recording.Record(0, 0.1F, {.pressed = true, .held = true, .position = {0, 0}});
    recording.Record(0.1F, 0.1F, {.held = true, .position = {5, 0}});
    recording.Record(0.25F, 0.15F, {.held = true, .position = {15, 2}});

    EXPECT_EQ(recording.PlayTo(0)->phase, TouchPhase::BEGAN);
    // Both moves are due by 0.3, so their deltas add up to 5 + 10 = 15, while the delta time is
    // the 0.15 of the last frame alone.
    const Touch moved = recording.PlayTo(0.3F).value();
    EXPECT_EQ(moved.phase, TouchPhase::MOVED);
    EXPECT_EQ(moved.position, Vec2(15, 2));
    EXPECT_EQ(moved.deltaPosition, Vec2(15, 2));
    EXPECT_FLOAT_EQ(moved.deltaTime, 0.15F);
    EXPECT_FALSE(recording.PlayTo(0.3F));
}

}  // namespace
}  // namespace Daub
