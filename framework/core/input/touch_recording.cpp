/*
 * Stores pointer frames as timed events and plays them back by moving an index through the list.
 * Playback stops at the first event that is not yet due, so times must be recorded in rising
 * order.
 */
#include "framework/core/input/touch_recording.h"

namespace Daub {

void TouchRecording::Add(float time, TouchPhase phase, Vec2 position, Vec2 delta, float deltaTime) {
    events.push_back({time, {.position = position, .deltaPosition = delta, .phase = phase, .deltaTime = deltaTime}});
}

void TouchRecording::Record(float time, float frameTime, const PointerFrame& pointer) {
    // A tap within one frame adds BEGAN and ENDED with the same time, and PlayTo hands them out in
    // two calls.
    if (pointer.pressed) Add(time, TouchPhase::BEGAN, pointer.position);
    if (pointer.held && !pointer.pressed) {
        const Vec2 delta = events.empty() ? Vec2(0) : pointer.position - events.back().touch.position;
        Add(time, TouchPhase::MOVED, pointer.position, delta, frameTime);
    }
    if (pointer.released) Add(time, TouchPhase::ENDED, pointer.position);
    // Idle frames are kept too, so that a replay lets go of the pointer.
    if (!pointer.pressed && !pointer.held && !pointer.released) Add(time, TouchPhase::CANCELED, pointer.position);
}

std::optional<Touch> TouchRecording::PlayTo(float time) {
    std::optional<Touch> last;
    Vec2 movement{0};
    bool onlyMoves = true;
    while (nextEvent < events.size() && events[nextEvent].time <= time) {
        last = events[nextEvent++].touch;
        movement += last->deltaPosition;
        onlyMoves = onlyMoves && last->phase == TouchPhase::MOVED;
        if (last->phase == TouchPhase::BEGAN || last->phase == TouchPhase::ENDED) break;
    }
    // Moves of 2, 3 and 1 pixels that come due together return as one move of 6. In a mixed batch
    // the last event keeps its own delta.
    if (last && onlyMoves) last->deltaPosition = movement;
    return last;
}

}  // namespace Daub
