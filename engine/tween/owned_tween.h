// A tween handle for a component's field. A copy starts out empty, so a copied object cannot kill its original's tween.
#pragma once

#include "engine/tween/tween.h"

namespace Daub {

class OwnedTween : public Tween {
public:
    OwnedTween() = default;
    OwnedTween(const OwnedTween& /*original*/) : Tween() {}
    OwnedTween& operator=(const OwnedTween&) = delete;

    // Kills the tween held so far.
    void Replace(const Tween& tween) {
        Kill();
        Tween::operator=(tween);
    }
};

}  // namespace Daub
