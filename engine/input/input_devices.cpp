#include "engine/input/input_devices.h"

#include "engine/core/run_state.h"

namespace Daub {

InputDevices& InputDevices::Current() {
    return RunState<InputDevices>();
}

const InputDevices& InputDevices::ForGame() {
    static const InputDevices UNTOUCHED;
    const InputDevices& devices = Current();
    return devices.wasGrabbedThisFrame ? UNTOUCHED : devices;
}

InputGrab::InputGrab() : share(InputDevices::Current().grab.lock()) {
    if (!share) InputDevices::Current().grab = share = std::make_shared<char>();
    InputDevices::Current().wasGrabbedThisFrame = true;
}

void InputDevices::QueueTouch(TouchPhase phase, Vec2 position, int fingerId) {
    queue.emplace_back(Touch{.fingerId = fingerId, .position = position, .phase = phase});
}

void InputDevices::QueueKey(KeyboardKey key, bool down) {
    queue.emplace_back(KeyEvent{key, down});
}

void InputDevices::QueueText(std::string text) {
    queue.emplace_back(std::move(text));
}

void InputDevices::QueueScroll(float notchesUp) {
    queue.emplace_back(notchesUp);
}

void InputDevices::ReleaseAll() {
    queue.clear();
    for (const Touch& touch : touches) QueueTouch(TouchPhase::CANCELED, touch.position, touch.fingerId);
    for (int key = 0; key < KEYBOARD_KEY_COUNT; ++key) {
        if (held[key]) QueueKey(static_cast<KeyboardKey>(key), false);
    }
}

void InputDevices::BeginFrame() {
    // A press may only start something that then looks where the finger is. So when the rest of a flick has arrived
    // all at once, the finger first rests for a frame.
    const auto hasQueued = [this](TouchPhase phase) {
        return std::ranges::any_of(queue, [phase](const Event& event) {
            return std::holds_alternative<Touch>(event) && std::get<Touch>(event).phase == phase;
        });
    };
    const bool rests = WasPointerPressed() && hasQueued(TouchPhase::MOVED) && hasQueued(TouchPhase::ENDED);

    wasGrabbedThisFrame = !grab.expired();
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.deltaPosition = Vec2(0);
    }
    changed.reset();
    typed.clear();
    scroll = 0;

    if (rests) return;
    auto next = queue.begin();
    while (next != queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    queue.erase(queue.begin(), next);
    if (!touches.empty()) pointer = touches.front().position;
}

bool InputDevices::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::BEGAN) touches.push_back(event);
        pointer = event.position;
        return true;
    }
    const bool isMove = event.IsDown();
    if (touch->phase != TouchPhase::STATIONARY && !(isMove && touch->phase == TouchPhase::MOVED)) return false;
    if (isMove && event.position == touch->position) return true;
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = isMove ? TouchPhase::MOVED : event.phase;
    return true;
}

bool InputDevices::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    // Keys also keep their order among themselves and with text: Shift must still be down when its letter is seen.
    if (changed.any() || !typed.empty()) return false;
    // A press of a held key is the keyboard's repeat, and counts as a press.
    changed[key] = event.down || held[key];
    held[key] = event.down;
    return true;
}

bool InputDevices::Apply(const std::string& text) {
    typed += text;
    return true;
}

bool InputDevices::Apply(float notchesUp) {
    scroll += notchesUp;
    return true;
}

}  // namespace Daub
