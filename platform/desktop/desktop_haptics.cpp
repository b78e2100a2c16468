/*
 * Plays vibration patterns on a game controller. Both public calls end in the player's Play, which
 * replaces the current pattern and starts the first segment at once; a frame hook then calls
 * Update, which starts each later segment when its time has come. Without outside effects the
 * controller subsystem is not started, and patterns run their course without touching a device.
 */
#include "platform/desktop/desktop_haptics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/frame_hooks.h"
#include "engine/core/run_state.h"
#include "engine/time/time.h"

namespace Daub {

// A controller takes one strength at a time, so a waveform is fed to it segment by segment as the frames go by.
class DesktopHaptics::Player {
public:
    explicit Player(OutsideEffects effects) : hasYetToStart(effects == OutsideEffects::CARRY_OUT) {}
    // A copy would shut the subsystem down a second time in its destructor.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() {
        if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Play(std::span<const int> newDurations, std::span<const int> newAmplitudes, int newRepeatIndex) {
        durations.assign(newDurations.begin(), newDurations.end());
        amplitudes.assign(newAmplitudes.begin(), newAmplitudes.end());
        // Makes the two lists equally long, since Update reads both with one index. With three
        // durations and two amplitudes, the third segment is silent.
        amplitudes.resize(durations.size());
        repeatIndex = newRepeatIndex;
        next = 0;
        nextTime = Time::UnscaledNow();
        Update();
    }

    void Update() {
        constexpr double SECONDS_PER_MILLISECOND = 0.001;
        // Not on construction, when the library is still loading the graphics driver on another thread.
        if (std::exchange(hasYetToStart, false)) available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        // For durations of 100 and 50 begun at 0 s, the second is due at 0.1 s. If the frame comes
        // at 0.112 s, it starts then, but the pattern still ends at 0.15 s, because the time is
        // counted from the plan and lateness does not add up.
        for (; next < durations.size() && Time::UnscaledNow() >= nextTime; ++next) {
            Rumble(durations[next], amplitudes[next]);
            nextTime += durations[next] * SECONDS_PER_MILLISECOND;
        }
        // The last segment has only just begun here, and nextTime holds back the repeat until it
        // ends. Going back outside the loop means that a repeated pattern of zero durations runs
        // once per call and cannot hang the frame.
        if (next == durations.size() && repeatIndex >= 0) next = repeatIndex;
    }

private:
    void Rumble(int duration, int amplitude) const {
        // The factor is 65535 / 255 = 257, so 255 gives the full 65535 and 128 gives 32896. The
        // clamp keeps the product within 16 bits.
        const auto strength = static_cast<Uint16>(std::clamp(amplitude, 0, UINT8_MAX) * (UINT16_MAX / UINT8_MAX));
        for (int i = 0; available && i < SDL_NumJoysticks(); ++i) {
            // Once opened, a controller stays so until the subsystem ends.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (!controller) controller = SDL_GameControllerOpen(i);
            // A controller that cannot rumble returns an error, and the next one is tried.
            if (controller && SDL_GameControllerRumble(controller, strength, strength, duration) == 0) return;
        }
    }

    bool hasYetToStart;
    bool available = false;
    std::vector<int> durations;
    std::vector<int> amplitudes;
    int repeatIndex = NO_REPEAT;
    size_t next = 0;
    double nextTime = 0;
};

DesktopHaptics::DesktopHaptics(OutsideEffects effects) : player(std::make_shared<Player>(effects)) {
    // The hook holds a weak pointer, so it does not keep the player alive after its client.
    RunState<FrameHooks>().deliver.emplace_back([weak = std::weak_ptr(player)] {
        if (const auto live = weak.lock()) live->Update();
    });
}

void DesktopHaptics::Vibrate(int duration, int amplitude) {
    // Pointing at the arguments is enough, since Play copies both lists before it returns.
    player->Play({&duration, 1}, {&amplitude, 1}, NO_REPEAT);
}

void DesktopHaptics::VibrateWaveform(std::span<const int> durations, std::span<const int> amplitudes, int repeatIndex) {
    player->Play(durations, amplitudes, repeatIndex);
}

}  // namespace Daub
