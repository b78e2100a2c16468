// One level on the road map: finished, current with a pulsing ring, or still locked.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class RoadMapLevelButton final : public Component {
public:
    // `levelNumber` is the player's current level.
    void Init(int buttonNumber, int levelNumber);
    int GetNumber() const { return number; }
    void StopPulse() const;

private:
    void StartPulse();

    int number = 0;
    float initialCircleScale = -1;
};

}  // namespace Daub
