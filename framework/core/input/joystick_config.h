// The settings of the virtual joystick, which are a part of the application's configuration.
#pragma once

namespace Daub {

struct JoystickConfig {
    bool enabled = false;
    // The start point follows the finger beyond the radius.
    bool dynamic = true;
    // In pixels, at a screen height of 1280.
    float radius = 50;
    // The fraction of the radius within which the stick does not move.
    float deadZone = 0.1F;
    // Whether the HUD draws it, and how opaque.
    bool show = false;
    float alpha = 1;
};

}  // namespace Daub
