/*
 * Averages the frame rate over stretches of at least half a second and shows it from strings made
 * in advance; 31 frames in 0.51 s show as 61.
 */
#include "framework/core/ui/fps_meter.h"

#include "engine/time/time.h"

namespace Daub {

void FpsMeter::Start() {
    cachedNumberStrings.clear();
    // The upper end is included, so that the clamped rate in Update is a valid index.
    for (int number = 0; number <= MAX_CACHED_NUMBER; ++number) cachedNumberStrings.push_back(std::to_string(number));
    text = Object().FindInChildren<Text>(Search::ALL);
}

void FpsMeter::Update() {
    ++frames;
    seconds += Time::UnscaledDelta();
    if (seconds < UPDATE_INTERVAL) return;
    const auto rate = static_cast<int>(std::lround(static_cast<float>(frames) / seconds));
    text->text = cachedNumberStrings[std::clamp(rate, 0, MAX_CACHED_NUMBER)];
    frames = 0;
    seconds = 0;
}

}  // namespace Daub
