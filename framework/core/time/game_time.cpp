/*
 * Caps the engine's frame times at MAX_DELTA_TIME and adds them up into a scaled and an unscaled
 * clock, one step per Update. Frame equivalence is worked out apart from that, on the first
 * request in a frame, and later requests in the same frame get the same answer. Start only queues
 * Init, which registers the console commands and the keys that refer to them by name.
 */
#include "framework/core/time/game_time.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/time/time.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub {
namespace {

struct Clock {
    // Wider than what is handed out, so that it keeps its pace after days of running.
    double seconds = 0;
    int frameEquivalence = 1;
    float remainder = 0;

    // Whole target frames are paid out and the rest is carried over. At a target of 60, three
    // frames of 0.04 s give 2, 2 and 3, as the remainders of 0.0067 and 0.0133 s build up. A frame
    // shorter than the target still counts as 1, and the clamp at 0 keeps that from turning into a
    // debt.
    void CountFrames(float frameTime) {
        const float targetFrameTime = 1 / static_cast<float>(Display::Current().targetFrameRate);
        remainder += frameTime;
        frameEquivalence = std::max(static_cast<int>(remainder / targetFrameTime), 1);
        remainder = std::max(remainder - static_cast<float>(frameEquivalence) * targetFrameTime, 0.0F);
    }
};

struct Clocks {
    Clock scaled;
    Clock unscaled;
    int64_t countedFrame = -1;
};

const Clocks& CountedClocks() {
    auto& clocks = RunState<Clocks>();
    // The exchange stores the current frame while comparing, so a second call in one frame cannot
    // add its time to the remainders again.
    if (std::exchange(clocks.countedFrame, Time::Frame()) != Time::Frame()) {
        clocks.scaled.CountFrames(GameTime::DeltaTime());
        clocks.unscaled.CountFrames(GameTime::UnscaledDeltaTime());
    }
    return clocks;
}

}  // namespace

void GameTime::Start() {
    ResourceManager::AddToLoadingQueue(Init, "GameTime");
}

void GameTime::Init() {
    DebugConsole::AddCommand("slowdown", "Halves the timescale", SlowDown, "time");
    DebugConsole::AddCommand("speedup", "Doubles the timescale", SpeedUp, "time");
    DebugShortcuts::Add(KeyboardKey::PERIOD, "slowdown");
    DebugShortcuts::Add(KeyboardKey::SLASH, "speedup");
}

void GameTime::Update() {
    auto& clocks = RunState<Clocks>();
    clocks.scaled.seconds += DeltaTime();
    clocks.unscaled.seconds += UnscaledDeltaTime();
}

float GameTime::DeltaTime() {
    return std::min(Time::Delta(), MAX_DELTA_TIME);
}

float GameTime::UnscaledDeltaTime() {
    return std::min(Time::UnscaledDelta(), MAX_DELTA_TIME);
}

float GameTime::TimeSinceStart() {
    return static_cast<float>(RunState<Clocks>().scaled.seconds);
}

float GameTime::UnscaledTimeSinceStart() {
    return static_cast<float>(RunState<Clocks>().unscaled.seconds);
}

int GameTime::FrameEquivalence() {
    return CountedClocks().scaled.frameEquivalence;
}

int GameTime::UnscaledFrameEquivalence() {
    return CountedClocks().unscaled.frameEquivalence;
}

void GameTime::SlowDown() {
    Time::SetScale(Time::Scale() / 2);
}

void GameTime::SpeedUp() {
    Time::SetScale(Time::Scale() * 2);
}

}  // namespace Daub
