/*
 * Builds an endless tween each time a component is enabled and puts it in the component's own
 * tween field. Endless gives every motion its looping, target and unscaled clock. The heartbeat
 * and the light reset their starting state on enabling, whereas the turning element restores its
 * angle on disabling.
 */
#include "framework/core/ui/ui_decorations.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

namespace Daub {
namespace {

constexpr float BEAT_PAUSE = 0.3F;
constexpr float BEAT_SCALE = 1.1F;
constexpr float BEAT_SECONDS = 0.1F;
constexpr float SWEEP_PAUSE = 1;
constexpr float SWEEP_SECONDS = 0.75F;

Tween Endless(const Tween& tween, const Component& owner) {
    return tween.SetLoops(LOOP_FOREVER).SetTarget(owner).Unscaled();
}

}  // namespace

void HeartbeatAnimation::OnEnable() {
    // The element may have been disabled in mid-beat, so the loop has to start from its normal
    // size.
    Object().SetLocalScale(1);
    const Sequence loop = Tweens::NewSequence().AppendInterval(BEAT_PAUSE);
    for (int beat = 0; beat < 2; ++beat) {
        loop.Append(Tweens::Scale(Object(), BEAT_SCALE, BEAT_SECONDS))
            .Append(Tweens::Scale(Object(), 1, BEAT_SECONDS).SetEase(Ease::IN_QUAD));
    }
    // The pauses at both ends meet when the loop repeats: 0.3 + 4 x 0.1 + 0.3 makes one second,
    // with 0.6 of rest between double beats.
    heartbeatSequence.Replace(Endless(loop.AppendInterval(BEAT_PAUSE), *this));
}

void LightEffect::OnEnable() {
    SceneObject& light = Object().Child("Light");
    const float tilt = Radians(360 - light.EulerAngles().z);
    const Vec2 size = light.GetRect().SizeDelta();
    const float parentWidth = Object().Child("..").GetRect().SizeDelta().x;
    // Half the light's tilted width plus half the parent's. An untilted light 100 wide in a parent
    // 400 wide runs from -250 to 250.
    const float start = -(size.x * std::cos(tilt) + size.y * std::sin(tilt) + parentWidth) / 2;
    light.GetRect().SetAnchoredX(start);
    const Tween sweep = Tweens::AnchoredMove(light, Axis::X, -start, SWEEP_SECONDS).SetEase(Ease::LINEAR);
    lightSequence.Replace(
        Endless(Tweens::NewSequence().AppendInterval(SWEEP_PAUSE).Append(sweep).AppendInterval(SWEEP_PAUSE), *this));
}

void RotatingUiElement::OnEnable() {
    if (initialAngle == NOT_RECORDED) initialAngle = Object().LocalEulerAngles().z;
    // A full relative turn ends where it began, and linear easing keeps the speed even across the
    // join.
    const Tween turn = Tweens::RotateBy(Object(), {0, 0, clockWise ? -360 : 360}, period).SetEase(Ease::LINEAR);
    rotationTweener.Replace(Endless(turn, *this));
}

void RotatingUiElement::OnDisable() {
    rotationTweener.Kill();
    if (initialAngle != NOT_RECORDED) Object().SetLocalEulerAngles({Vec2(Object().LocalEulerAngles()), initialAngle});
}

}  // namespace Daub
