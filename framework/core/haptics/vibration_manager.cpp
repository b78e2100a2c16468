/*
 * Turns each named effect into one short pulse of fixed strength, or for a win into a waveform,
 * and hands it to the platform's haptics client. The preference is read at every call, so
 * switching vibration off works at once. Selection also depends on what Init finds out from the
 * loading queue, and stays silent until then.
 */
#include "framework/core/haptics/vibration_manager.h"

#include <array>

#include "framework/core/events/singleton.h"
#include "framework/core/save/preferences.h"
#include "framework/core/startup/resource_manager.h"
#include "platform/haptics.h"
#include "platform/services.h"

namespace Daub {
namespace {

constexpr int FIRST_SDK_WITH_AMPLITUDES = 26;
constexpr int PULSE_DURATION = 30;
constexpr int SELECTION_AMPLITUDE = 25;
constexpr int LIGHT_AMPLITUDE = 63;
constexpr int MEDIUM_AMPLITUDE = 127;
constexpr int HEAVY_AMPLITUDE = 255;
// The two arrays pair up by index, and amplitude 0 makes a pause: 40 at 255, then 410 of silence.
// An entry added to one needs its partner in the other.
constexpr std::array WIN_DURATIONS{0, 40, 410, 40, 635, 40, 110, 40, 110, 40};
constexpr std::array WIN_AMPLITUDES{0, 255, 0, 255, 0, 255, 0, 255, 0, 255};

void Pulse(int amplitude) {
    if (Preferences::instance->IsVibrationOn()) Service<HapticsClient>().Vibrate(PULSE_DURATION, amplitude);
}

}  // namespace

void VibrationManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void VibrationManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &VibrationManager::Init);
}

void VibrationManager::Init() {
    auto& haptics = Service<HapticsClient>();
    const std::optional<int> sdk = haptics.AndroidSdkVersion();
    // With SDK 25 this is false whatever the client reports. Without an Android version the client
    // alone decides.
    amplitudeSupported = (!sdk || *sdk >= FIRST_SDK_WITH_AMPLITUDES) && haptics.HasAmplitudeControl();
}

void VibrationManager::Light() {
    Pulse(LIGHT_AMPLITUDE);
}

void VibrationManager::Medium() {
    Pulse(MEDIUM_AMPLITUDE);
}

void VibrationManager::Heavy() {
    Pulse(HEAVY_AMPLITUDE);
}

void VibrationManager::Selection() {
    if (instance->amplitudeSupported) Pulse(SELECTION_AMPLITUDE);
}

void VibrationManager::Win() {
    if (!Preferences::instance->IsVibrationOn()) return;
    Service<HapticsClient>().VibrateWaveform(WIN_DURATIONS, WIN_AMPLITUDES, HapticsClient::NO_REPEAT);
}

}  // namespace Daub
