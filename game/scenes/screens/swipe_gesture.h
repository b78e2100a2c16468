// The hand that shows a new player what to do. It sweeps across its object, drawing the child "Stroke" behind it, in
// the place of the home screen's bottom bar and only until that bar arrives.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

class SwipeGesture final : public Component {
    void OnEnable() override;
    void OnDisable() override { sweep.Kill(); }

    OwnedTween sweep;
};

}  // namespace Daub
