// Moves its object by an offset, once or back and forth. The floor's tiles wave with it after a win.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Daub {

class MovingObject final : public Component {
public:
    // In the parent's space.
    Vec3 movement{0};
    // Of one way.
    float duration = 1;
    bool oscillate = true;
    int oscillateCount = LOOP_FOREVER;
    float delay = 0;
    Ease ease = Ease::IN_OUT_QUAD;

    void Activate();
    void Deactivate() const { tweener.Kill(); }

private:
    // A tile that goes back to the pool must not wave on in there.
    void OnDisable() override { Deactivate(); }

    Tween tweener;
};

}  // namespace Daub
