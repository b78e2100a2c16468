// The device's vibrator. Durations are in milliseconds; amplitudes run from 1 to 255, and 0 is a pause.
#pragma once

#include <optional>
#include <span>

namespace Daub {

class HapticsClient {
public:
    static constexpr int NO_REPEAT = -1;

    virtual ~HapticsClient() = default;

    // Nothing on other systems.
    virtual std::optional<int> AndroidSdkVersion() const { return std::nullopt; }
    virtual bool HasAmplitudeControl() = 0;

    // Each replaces the vibration in progress. After its end, a waveform goes on from the segment `repeatIndex`.
    virtual void Vibrate(int duration, int amplitude) = 0;
    virtual void VibrateWaveform(std::span<const int> durations, std::span<const int> amplitudes, int repeatIndex) = 0;
};

}  // namespace Daub
