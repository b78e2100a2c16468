/*
 * Starts a delayed tween from the current position; a call during a running one is ignored, so
 * offsets never add up.
 */
#include "game/maze/moving_object.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Daub {

void MovingObject::Activate() {
    if (tweener.IsActive()) return;
    tweener = Tweens::LocalMove(Object(), Object().LocalPosition() + movement, duration).SetEase(ease).SetDelay(delay);
    if (oscillate) tweener.SetLoops(oscillateCount, LoopType::YOYO);
}

}  // namespace Daub
