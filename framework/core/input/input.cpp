/*
 * Answers the game's input queries from the real devices, or from one recorded touch while a
 * replay stands in. Each Update advances a timer and then either adds the frame to the recording
 * or plays the recording up to that timer. Recording and replaying both raise the level's start
 * event, whose listener zeroes the timer, so that recorded times line up with the replayed ones.
 * Keys and axes are read from the devices even during a replay.
 */
#include "framework/core/input/input.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"

namespace Daub {

void Input::Awake() {
    Singleton::SetInstance(this, instance);
}

void Input::Start() {
    EventManager::AddListener<Events::Core::Init>(this, [this] {
        // Initialising a level ends a replay but leaves a recording running.
        if (state == State::REPLAY) state = State::IDLE;
    });
    EventManager::AddListener<Events::Progression::Start>(this, [this] { timer = 0; });
    EventManager::AddListener<Events::Progression::Win>(this, &Input::StopRecording);
    EventManager::AddListener<Events::Progression::Fail>(this, &Input::StopRecording);
    const auto replay = [this] { StartReplaying(); };
    DebugShortcuts::Add(KeyboardKey::X, "Start recording input", [this] { StartRecording(); });
    DebugShortcuts::Add(KeyboardKey::Z, "Start replaying input", replay, replay);
}

void Input::Update() {
    timer += Time::Delta();
    if (state == State::REPLAY) UpdateReplay();
    if (state == State::RECORD) UpdateRecord();
}

void Input::StartRecording() {
    // Works as a toggle: a second call ends the recording.
    if (state == State::RECORD) return StopRecording();
    state = State::RECORD;
    recordingLevel = MessageManager::AskInt("CommonLevel");
    EventManager::Call<Events::Progression::Start>();
    // A fresh object drops the old events and also the playback position.
    recording = {};
    UpdateRecord();
    Log::Info("Recording started");
}

void Input::StopRecording() {
    // Wins and fails also arrive here when nothing is being recorded. The check lets a replay run
    // on through them.
    if (state != State::RECORD) return;
    recordingLoaded = true;
    state = State::IDLE;
    Log::Info("Recording finished");
}

void Input::UpdateRecord() {
    const InputDevices& devices = InputDevices::ForGame();
    recording.Record(timer, Time::Delta(),
                     {.pressed = devices.WasPointerPressed(),
                      .held = devices.IsPointerHeld(),
                      .released = devices.WasPointerReleased(),
                      .position = devices.PointerPosition()});
}

void Input::StartReplaying() {
    if (!recordingLoaded) return;
    // A recording only fits the level it was made in. Elsewhere this just issues the console's
    // level command and returns, and the replay begins with a further call once the levels match.
    if (MessageManager::AskInt("CommonLevel") != recordingLevel) {
        DebugConsole::Execute(fmt::format("level {}", recordingLevel));
        return;
    }
    state = State::REPLAY;
    // Without this a second replay would start behind the last event and play nothing.
    recording.Rewind();
    EventManager::Call<Events::Progression::Start>();
    Log::Info("Replaying");
}

void Input::UpdateReplay() {
    // PlayTo gives nothing when no event has come due, and then the previous touch stays in force.
    currentTouch = recording.PlayTo(timer).value_or(currentTouch);
}

const Touch* Input::ReplayedTouch() {
    // With the setting off a replay still advances, but the queries go to the real devices. The
    // check for an instance lets them work before Awake has run.
    const bool standsIn = instance && instance->state == State::REPLAY && App::IsInputReplayEnabled();
    return standsIn ? &instance->currentTouch : nullptr;
}

std::span<const Touch> Input::Touches() {
    // The span looks into the instance's own touch instead of a copy, so the next replayed frame
    // changes what it shows.
    if (const Touch* touch = ReplayedTouch()) return {touch, touch->IsDown() ? 1U : 0U};
    return InputDevices::ForGame().Touches();
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    // A replay knows a single touch, so the index plays no part here.
    if (const Touch* touch = ReplayedTouch()) return *touch;
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("There is no touch " + std::to_string(index));
    return Touches()[index];
}

Vec2 Input::MousePosition() {
    if (const Touch* touch = ReplayedTouch()) return touch->position;
    return InputDevices::ForGame().PointerPosition();
}

bool Input::GetMouseButton(int button) {
    if (const Touch* touch = ReplayedTouch()) return touch->IsDown();
    return button == 0 && InputDevices::ForGame().IsPointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
    if (const Touch* touch = ReplayedTouch()) return touch->phase == TouchPhase::BEGAN;
    return button == 0 && InputDevices::ForGame().WasPointerPressed();
}

bool Input::GetMouseButtonUp(int button) {
    if (const Touch* touch = ReplayedTouch()) return touch->phase == TouchPhase::ENDED;
    return button == 0 && InputDevices::ForGame().WasPointerReleased();
}

bool Input::GetKey(KeyboardKey key) {
    return InputDevices::ForGame().IsKeyHeld(key);
}

bool Input::GetKeyDown(KeyboardKey key) {
    return InputDevices::ForGame().WasKeyPressed(key);
}

bool Input::GetKeyUp(KeyboardKey key) {
    return InputDevices::ForGame().WasKeyReleased(key);
}

float Input::GetAxis(std::string_view axis) {
    const auto held = [](KeyboardKey key) { return GetKey(key) ? 1.0F : 0.0F; };
    // Opposite keys cancel out: right alone gives 1, left alone -1, and both together 1 - 1 = 0.
    if (axis == "Horizontal") return held(KeyboardKey::RIGHT_ARROW) - held(KeyboardKey::LEFT_ARROW);
    if (axis == "Vertical") return held(KeyboardKey::UP_ARROW) - held(KeyboardKey::DOWN_ARROW);
    return axis == "Scroll" ? InputDevices::ForGame().Scroll() : 0;
}

}  // namespace Daub
