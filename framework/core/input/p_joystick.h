// Turns a finger that is held outside the UI into a virtual joystick. Positions are in screen pixels.
#pragma once

#include "engine/input/input_devices.h"
#include "engine/scene/component.h"
#include "framework/core/input/joystick_config.h"

namespace Daub {

class PJoystick final : public Component {
public:
    using Config = JoystickConfig;

    static inline Ref<PJoystick> instance;

    static bool Enabled() { return instance->config.enabled; }
    static bool Visible() { return Enabled() && instance->config.show; }
    static float Alpha() { return instance->config.alpha; }
    // At a screen height of 1280.
    static float Radius() { return instance->config.radius; }

    static bool Down() { return instance->mouseDown; }
    // Only in the frame in which the finger was captured.
    static bool Pressed() { return instance->mousePressed; }
    // Outside the dead zone.
    static bool Dragging() { return instance->mouseDrag; }
    // The deflection, of length 0 to 1, and its direction.
    static Vec2 Get() { return instance->pointerMovement; }
    static Vec2 Normalized() { return instance->pointerMovementNormalized; }
    static Vec2 StartPosition() { return instance->pointerStartPosition; }
    static Vec2 EndPosition() { return instance->pointerEndPosition; }

private:
    static constexpr int NO_POINTER = -1;

    void Start() override;
    void OnPreUpdate();
    void Deflect(Vec2 position);
    void Center();
    // The tracked finger while it is down; any finger that is down when none is tracked.
    const Touch* FindPointer() const;

    Config config;
    int pointerId = NO_POINTER;
    bool mouseDown = false;
    bool mouseDrag = false;
    bool mousePressed = false;
    Vec2 pointerStartPosition{0};
    Vec2 pointerEndPosition{0};
    Vec2 pointerMovement{0};
    Vec2 pointerMovementNormalized{0};
};

}  // namespace Daub
