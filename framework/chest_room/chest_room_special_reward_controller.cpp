/*
 * Keeps a model swaying or spinning without end, on unscaled time.
 */
#include "framework/chest_room/chest_room_special_reward_controller.h"

#include "engine/tween/tweens.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {
namespace {

constexpr float TURN_SECONDS = 4;

Tween Spin(SceneObject& model) {
    // A full turn in 4 seconds is 90 degrees a second; the linear ease keeps the speed even where
    // one loop meets the next.
    return Tweens::RotateBy(model, {0, 360, 0}, TURN_SECONDS, Space::WORLD)
        .SetEase(Ease::LINEAR)
        .SetLoops(LOOP_FOREVER)
        .Unscaled();
}

}  // namespace

void ChestRoomSpecialRewardController::Animate(ItemAnimation animation, std::string_view itemName) {
    SceneObject& target = itemName.empty() ? Object() : Object().Child(itemName).ChildAt(0);
    // Ends tweens already running on the target, so that they do not pull against the new one.
    Tweens::Kill(target);
    tween.Replace(animation == ItemAnimation::SWAY ? Sway(target, Space::WORLD) : Spin(target));
}

}  // namespace Daub
