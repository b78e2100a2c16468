// The pointer's doings over time, one event for each frame, to be played back at any frame rate.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_devices.h"

namespace Daub {

class TouchRecording {
public:
    // What the pointer did in one frame. A quick tap may be pressed and released within it.
    struct PointerFrame {
        bool pressed = false;
        bool held = false;
        bool released = false;
        Vec2 position{0};
    };

    // A move carries frameTime, the seconds that its frame took.
    void Record(float time, float frameTime, const PointerFrame& pointer);

    void Rewind() { nextEvent = 0; }
    // The last of the events that have come due since the previous call. Moves that come due together add up. A
    // press or a release ends what is played, and the rest waits for the next call, so that each is seen.
    std::optional<Touch> PlayTo(float time);

private:
    struct TouchEvent {
        float time = 0;
        Touch touch;
    };

    void Add(float time, TouchPhase phase, Vec2 position, Vec2 delta = Vec2(0), float deltaTime = 0);

    std::vector<TouchEvent> events;
    size_t nextEvent = 0;
};

}  // namespace Daub
