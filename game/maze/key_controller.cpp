/*
 * Starts two endless tweens on the key, one for height and one for tilt.
 */
#include "game/maze/key_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Daub {
namespace {

constexpr float Y_MOVEMENT = 0.1F;
constexpr float MOVE_DURATION = 2;
constexpr float ANGLE_CHANGE = 30;
constexpr float ROTATE_DURATION = 1.1560694F;

void SwingForever(const Tween& tween) {
    tween.SetEase(Ease::IN_OUT_SINE).SetLoops(LOOP_FOREVER, LoopType::YOYO);
}

}  // namespace

void KeyController::Start() {
    SceneObject& key = Object();
    // Starting half the movement lower centres the bobbing on the original height: a key at 0.3
    // swings between 0.25 and 0.35.
    key.SetLocalPosition(key.LocalPosition() - Vec3(0, Y_MOVEMENT / 2, 0));
    SwingForever(Tweens::LocalMove(key, Axis::Y, key.LocalPosition().y + Y_MOVEMENT, MOVE_DURATION));

    const Vec3 angles = key.LocalEulerAngles();
    const Vec3 halfSway{0, 0, ANGLE_CHANGE / 2};
    // The sway is centred likewise, from 15 degrees below the original z angle to 15 above.
    key.SetLocalEulerAngles(angles - halfSway);
    SwingForever(Tweens::Rotate(key, angles + halfSway, ROTATE_DURATION));
}

}  // namespace Daub
