// The one door through which the game reads touches, the pointer, keys and axes. For developers, key X records
// the pointer and key Z replays it; the replay stands in for the real pointer when the setting app.inputReplay is on.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/input_devices.h"
#include "engine/scene/component.h"
#include "framework/core/input/touch_recording.h"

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
    enum class State { IDLE, RECORD, REPLAY };

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartRecording();
    void StopRecording();
    void UpdateRecord();
    void StartReplaying();
    void UpdateReplay();
    // Null unless a replay stands in for the real pointer.
    static const Touch* ReplayedTouch();

    State state = State::IDLE;
    // Scaled seconds since the level's play began.
    float timer = 0;
    TouchRecording recording;
    int recordingLevel = 0;
    bool recordingLoaded = false;
    Touch currentTouch{.phase = TouchPhase::CANCELED};
};

}  // namespace Daub
