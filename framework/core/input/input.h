// The one door through which the game reads touches, the pointer, keys and axes.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/input_devices.h"
#include "engine/scene/component.h"

namespace Daub {

class Input final : public Component {
public:
    static inline Ref<Input> instance;

    static std::span<const Touch> Touches();
    static int TouchCount();
    // Throws when there is no such touch.
    static Touch GetTouch(int index);

    // The pointer is the first finger or the mouse, in pixels from the bottom left. It has only button 0.
    static Vec2 MousePosition();
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);

    static bool GetKey(KeyboardKey key);
    static bool GetKeyDown(KeyboardKey key);
    static bool GetKeyUp(KeyboardKey key);
    // "Horizontal" and "Vertical" follow the arrow keys, "Scroll" the wheel. Any other axis rests at 0.
    static float GetAxis(std::string_view axis);

private:
    void Awake() override;
};

}  // namespace Daub
