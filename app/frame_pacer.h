// Measures the frames of the real window and keeps them to the target rate where vertical sync does not.
#pragma once

#include <chrono>

namespace Daub {

class FramePacer {
public:
    // Real seconds since the last call.
    double Lap();
    void WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastLap = Clock::now();
    Clock::time_point nextFrame = lastLap;
};

}  // namespace Daub
