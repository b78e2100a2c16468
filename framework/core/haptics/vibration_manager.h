// The game's six haptic effects. All are silent while the player has switched vibration off.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class VibrationManager final : public Component {
public:
    static inline Ref<VibrationManager> instance;

    static void Light();
    static void Medium();
    static void Heavy();
    // So faint that it is left out where the vibrator knows only full strength.
    static void Selection();
    static void Fail() { Medium(); }
    static void Win();

private:
    void Awake() override;
    void Start() override;
    void Init();

    bool amplitudeSupported = false;
};

}  // namespace Daub
