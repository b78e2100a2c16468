// What a component implements to hear the pointer. An event goes to the nearest object at or above the one that was
// hit which has an enabled handler of the kind, and there to all of them.
#pragma once

#include "engine/math/math.h"

namespace Daub {

// In pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Wherever the pointer is let go, and also when another object takes it over for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After OnPointerUp, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    // In every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notchesUp) = 0;
};

}  // namespace Daub
