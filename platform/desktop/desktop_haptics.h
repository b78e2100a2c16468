// Haptics on a desktop: the first game controller that can rumble does, and without one nothing happens.
#pragma once

#include <memory>

#include "platform/desktop/outside_effects.h"
#include "platform/haptics.h"

namespace Daub {

class DesktopHaptics final : public HapticsClient {
public:
    // Without outside effects it leaves the controllers alone.
    explicit DesktopHaptics(OutsideEffects effects);

    bool HasAmplitudeControl() override { return true; }
    void Vibrate(int duration, int amplitude) override;
    void VibrateWaveform(std::span<const int> durations, std::span<const int> amplitudes, int repeatIndex) override;

private:
    class Player;

    std::shared_ptr<Player> player;
};

}  // namespace Daub
