// How a run of the game is set up, by a command line or by a test.
#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/math/math.h"
#include "engine/time/wall_clock.h"

namespace Daub {

struct LaunchOptions {
    std::string dataDir;
    std::optional<Vec2i> size;
    // Each as FILE.KEY=VALUE.
    std::vector<std::string> settings;
    std::optional<uint32_t> seed;
    // Sets the wall clock, which then moves only with the frames.
    std::optional<Ticks> localTime;
    // Pixels at the screen's edges that a notch or a gesture bar would take.
    Margin safeInsets;
    // Runs after the desktop's services have been provided and before the game starts, and may replace them.
    std::function<void()> prepare;
    // Takes the place of the game's own start, to run another scene.
    std::function<void()> start;
};

}  // namespace Daub
