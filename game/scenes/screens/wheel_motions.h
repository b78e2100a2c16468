// What brings the prize wheel's frame to life. Neither has a say in what is won.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Daub {

class Graphic;

// Lights every second one of its children's "Light" in turn, and faster while its sibling "Parts" turns.
class WheelBulbs final : public Component {
    void Start() override;
    void LateUpdate() override;

    Ref<SceneObject> wheel;
    std::vector<Ref<Graphic>> lights;
    float lastAngle = 0;
    // In changes from one set of bulbs to the other.
    float phase = 0;
};

// Is flicked aside by each border between two sectors of its sibling "Parts".
class WheelPointer final : public Component {
    void OnEnable() override;
    void LateUpdate() override;

    Ref<SceneObject> wheel;
    float lastAngle = 0;
    float tilt = 0;
};

}  // namespace Daub
