// Frame times that are capped, so that a hitch or a stay in the background does not make the game jump, and the
// clocks that add them up.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Daub {

class GameTime final : public Component {
public:
    static constexpr float MAX_DELTA_TIME = 1.0F / 15;

    static float DeltaTime();
    static float UnscaledDeltaTime();

    static float TimeSinceStart();
    static float UnscaledTimeSinceStart();
    static float RealTimeSinceStart() { return UnscaledTimeSinceStart(); }

    // How many frames of the target frame rate this frame stands for; at least 1.
    static int FrameEquivalence();
    static int UnscaledFrameEquivalence();

    static void SlowDown();
    static void SpeedUp();

private:
    void Start() override;
    void Update() override;
    static void Init();
};

}  // namespace Daub
