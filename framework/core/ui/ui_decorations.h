// Three endless motions that draw the eye to a UI element. They run on unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

// A double beat every second.
class HeartbeatAnimation final : public Component {
    void OnEnable() override;

    OwnedTween heartbeatSequence;
};

// Sweeps its child "Light" across its parent.
class LightEffect final : public Component {
    void OnEnable() override;

    OwnedTween lightSequence;
};

class RotatingUiElement final : public Component {
public:
    // Seconds for a turn.
    float period = 8;
    bool clockWise = true;

private:
    static constexpr float NOT_RECORDED = -1;

    void OnEnable() override;
    void OnDisable() override;

    float initialAngle = NOT_RECORDED;
    OwnedTween rotationTweener;
};

}  // namespace Daub
