// Adds real pointer events to a fixture that has Step(). Positions are in pixels from the bottom left.
#pragma once

#include "engine/input/input_devices.h"
#include "engine/ui/ui_event_system.h"

namespace Daub {

template <class Fixture>
class WithPointer : public Fixture {
protected:
    void Finger(TouchPhase phase, Vec2 position) {
        InputDevices::Current().QueueTouch(phase, position);
        this->Step();
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        Finger(TouchPhase::BEGAN, from);
        for (int i = 1; i <= frames; ++i) {
            Finger(TouchPhase::MOVED, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        Finger(TouchPhase::ENDED, to);
    }
    void Tap(Vec2 position) { Drag(position, position, 0); }
    void Tap(const SceneObject& object) { Tap(UiEventSystem::ScreenCenterOf(object)); }
};

}  // namespace Daub
