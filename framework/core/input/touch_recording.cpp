#include "framework/core/input/touch_recording.h"

namespace Daub {

void TouchRecording::Record(float time, TouchPhase phase, Vec2 position) {
    const bool hasMoved = phase == TouchPhase::MOVED && !events.empty();
    const Vec2 delta = hasMoved ? position - events.back().touch.position : Vec2(0);
    events.push_back({time, {.position = position, .deltaPosition = delta, .phase = phase}});
}

std::optional<Touch> TouchRecording::PlayTo(float time) {
    std::optional<Touch> last;
    Vec2 movement{0};
    bool onlyMoves = true;
    for (; nextEvent < events.size() && events[nextEvent].time <= time; ++nextEvent) {
        last = events[nextEvent].touch;
        movement += last->deltaPosition;
        onlyMoves = onlyMoves && last->phase == TouchPhase::MOVED;
    }
    if (last && onlyMoves) last->deltaPosition = movement;
    return last;
}

}  // namespace Daub
