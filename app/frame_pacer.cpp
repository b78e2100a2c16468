#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Daub {

double FramePacer::Lap() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastLap, now)).count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    // A frame that vertical sync or hard work has made late moves the schedule, and is not caught up with.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace Daub
