// The pointer's doings over time, one event for each frame, to be played back at any frame rate.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_devices.h"

namespace Daub {

class TouchRecording {
public:
    void Record(float time, TouchPhase phase, Vec2 position);

    void Rewind() { nextEvent = 0; }
    // The last of the events that have come due since the previous call. Moves that come due together add up.
    std::optional<Touch> PlayTo(float time);

private:
    struct TouchEvent {
        float time = 0;
        Touch touch;
    };

    std::vector<TouchEvent> events;
    size_t nextEvent = 0;
};

}  // namespace Daub
