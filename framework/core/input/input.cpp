#include "framework/core/input/input.h"

#include <stdexcept>

#include "framework/core/events/singleton.h"

namespace Daub {

void Input::Awake() {
    Singleton::SetInstance(this, instance);
}

std::span<const Touch> Input::Touches() {
    return InputDevices::Current().Touches();
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("There is no touch " + std::to_string(index));
    return Touches()[index];
}

Vec2 Input::MousePosition() {
    return InputDevices::Current().PointerPosition();
}

bool Input::GetMouseButton(int button) {
    return button == 0 && InputDevices::Current().IsPointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InputDevices::Current().WasPointerPressed();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && InputDevices::Current().WasPointerReleased();
}

bool Input::GetKey(KeyboardKey key) {
    return InputDevices::Current().IsKeyHeld(key);
}

bool Input::GetKeyDown(KeyboardKey key) {
    return InputDevices::Current().WasKeyPressed(key);
}

bool Input::GetKeyUp(KeyboardKey key) {
    return InputDevices::Current().WasKeyReleased(key);
}

float Input::GetAxis(std::string_view axis) {
    const auto held = [](KeyboardKey key) { return GetKey(key) ? 1.0F : 0.0F; };
    if (axis == "Horizontal") return held(KeyboardKey::RIGHT_ARROW) - held(KeyboardKey::LEFT_ARROW);
    if (axis == "Vertical") return held(KeyboardKey::UP_ARROW) - held(KeyboardKey::DOWN_ARROW);
    return axis == "Scroll" ? InputDevices::Current().Scroll() : 0;
}

}  // namespace Daub
