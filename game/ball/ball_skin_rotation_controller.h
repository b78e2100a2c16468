// On a ball skin's model: how it is turned when it is built, and how it rolls.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Daub {

class BallSkinRotationController final : public Component {
public:
    BallSkinRotationController() = default;
    BallSkinRotationController(Vec3 startAngles, float turnsPerCell)
        : angles(startAngles), moveRotationFactor(turnsPerCell) {}

    Vec3 angles{0};
    // Turns for each cell moved; 0 for a model that does not roll.
    float moveRotationFactor = 0;
};

}  // namespace Daub
