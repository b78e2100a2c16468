/*
 * Holds one clock in the run state, which Advance moves on and the getters read. Steps and times
 * stay fixed between two calls of Advance, so all code within a frame sees the same values. A new
 * scale counts from the next Advance.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace Daub::Time {
namespace {

// A stall must not throw the world far ahead, nor a huge scale ask for endless fixed steps.
constexpr double MAX_GAME_STEP = 1.0 / 3;
constexpr float MAX_SCALE = 100;

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 0;
    float scale = 1;
};

}  // namespace

float Delta() {
    return static_cast<float>(RunState<Clock>().delta);
}
float UnscaledDelta() {
    return static_cast<float>(RunState<Clock>().unscaledDelta);
}
double Now() {
    return RunState<Clock>().now;
}
double UnscaledNow() {
    return RunState<Clock>().unscaledNow;
}
int64_t Frame() {
    return RunState<Clock>().frame;
}
float Scale() {
    return RunState<Clock>().scale;
}
void SetScale(float scale) {
    RunState<Clock>().scale = std::clamp(scale, 0.0F, MAX_SCALE);
}

void Advance(double realSeconds) {
    auto& clock = RunState<Clock>();
    clock.unscaledDelta = realSeconds;
    // The cap comes before the scale: a stall of 2 s at scale 2 moves the game by 2/3 s, while
    // unscaledDelta keeps the full 2 s.
    clock.delta = std::min(realSeconds, MAX_GAME_STEP) * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace Daub::Time
