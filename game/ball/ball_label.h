// A label on the ball, such as a challenge's count of the moves left. It stands between the ball and the camera and
// faces the camera, so that its letters are seen centred on the ball wherever the ball is and however the camera
// looks at it.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class BallLabel final : public Component {
public:
    // How far from the ball's centre it stands, in the units of its parent, the ball's model: past the surface, so
    // that the ball never cuts it.
    explicit BallLabel(float distance) : reach(distance) {}

private:
    void LateUpdate() override;

    float reach;
};

}  // namespace Daub
