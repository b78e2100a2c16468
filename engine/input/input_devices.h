// The state of touches and keys in the current frame. The mouse is one finger, and the first finger is the pointer.
//
// Events are queued and spread over frames as far as needed for each press, move and release to be seen, so a quick
// tap or flick survives a slow frame.
#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/keyboard_key.h"
#include "engine/math/math.h"

namespace Daub {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::BEGAN;
    // Seconds that the last move took, where the source knows it: a replayed touch does, a live one leaves it 0.
    float deltaTime = 0;

    bool IsDown() const { return phase != TouchPhase::ENDED && phase != TouchPhase::CANCELED; }
};

class InputDevices {
public:
    static InputDevices& Current();
    // The same, except that nothing is touched or pressed in a frame that an InputGrab has taken.
    static const InputDevices& ForGame();

    // For the window and the driver. A move of a finger that is not down only moves the pointer.
    void QueueTouch(TouchPhase phase, Vec2 position, int fingerId = 0);
    void QueueKey(KeyboardKey key, bool down);
    void QueueText(std::string text);
    void QueueScroll(float notchesUp);
    // Cancels the touches and lets go of the keys, as when the focus is lost.
    void ReleaseAll();
    bool HasQueuedEvents() const { return !queue.empty(); }
    // For the Engine.
    void BeginFrame();

    // A touch stays in the list for the frame in which it ends.
    std::span<const Touch> Touches() const { return touches; }
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerHeld() const { return !touches.empty() && touches.front().IsDown(); }
    bool WasPointerPressed() const { return !touches.empty() && touches.front().phase == TouchPhase::BEGAN; }
    bool WasPointerReleased() const { return !touches.empty() && !touches.front().IsDown(); }
    float Scroll() const { return scroll; }

    bool IsKeyHeld(KeyboardKey key) const { return held[static_cast<size_t>(key)]; }
    bool WasKeyPressed(KeyboardKey key) const { return changed[static_cast<size_t>(key)] && IsKeyHeld(key); }
    bool WasKeyReleased(KeyboardKey key) const { return changed[static_cast<size_t>(key)] && !IsKeyHeld(key); }
    // UTF-8.
    const std::string& TypedText() const { return typed; }

private:
    friend class InputGrab;

    struct KeyEvent {
        KeyboardKey key;
        bool down;
    };
    using Event = std::variant<Touch, KeyEvent, std::string, float>;

    // Each answers false when the event has to wait for the next frame.
    bool Apply(const Touch& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const std::string& text);
    bool Apply(float notchesUp);

    std::vector<Event> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    float scroll = 0;
    std::bitset<KEYBOARD_KEY_COUNT> held;
    std::bitset<KEYBOARD_KEY_COUNT> changed;
    std::string typed;
    std::weak_ptr<void> grab;
    bool wasGrabbedThisFrame = false;
};

// Keeps all touches and keys from the game for as long as it lives, and for the rest of the frame in which it ends.
// The UI still gets the pointer, so the holder lays a canvas of its own over everything.
class InputGrab {
public:
    InputGrab();

private:
    std::shared_ptr<void> share;
};

}  // namespace Daub
