/*
 * Animates the ball's skin with three tweens: one rolls the model, and two scale its parent along
 * and across the move. Attach must come first, as it supplies the body and its resting scale.
 * AnimateMove picks the axes that AnimateStop later uses, so a stop belongs after a move.
 */
#include "game/ball/ball_body.h"

#include "engine/tween/tweens.h"
#include "game/ball/ball_skin_rotation_controller.h"

namespace Daub {
namespace {

constexpr float FORWARD_SCALE_INCREASE_FACTOR = 1.5F;
constexpr float FORWARD_SCALE_INCREASE_TIME = 0.07F;
constexpr float FORWARD_SCALE_DECREASE_TIME = 0.5F;
constexpr float SCALE_TWEEN_ELASTIC_OVERSHOOT = 2;
constexpr float PERPENDICULAR_SCALE_INCREASE_FACTOR = 1.3F;
// Out and back.
constexpr float PERPENDICULAR_SCALE_INCREASE_TIME = 0.1F;

}  // namespace

void BallBody::Attach(SceneObject& skinParent) {
    body = skinParent;
    // One axis stands for all three, so the parent has to be scaled evenly; Settle writes this
    // number back to each axis.
    initialScale = skinParent.LocalScale().x;
}

void BallBody::AnimateMove(Vec2i cells, float seconds) {
    Roll(cells, seconds);
    KillScaleTweens();
    forward = cells.x != 0 ? Axis::X : Axis::Z;
    perpendicular = cells.x != 0 ? Axis::Z : Axis::X;
    forwardScaleTweener =
        Tweens::Scale(*body, forward, initialScale * FORWARD_SCALE_INCREASE_FACTOR, FORWARD_SCALE_INCREASE_TIME)
            .SetEase(Ease::LINEAR);
    // A new move can cut off the sideways bulge of the last stop, so this axis is brought back to
    // its resting scale.
    perpendicularScaleTweener =
        Tweens::Scale(*body, perpendicular, initialScale, PERPENDICULAR_SCALE_INCREASE_TIME / 2).SetEase(Ease::LINEAR);
}

void BallBody::AnimateStop() {
    KillScaleTweens();
    forwardScaleTweener = Tweens::Scale(*body, forward, initialScale, FORWARD_SCALE_DECREASE_TIME)
                              .SetEase(Ease::OUT_ELASTIC, SCALE_TWEEN_ELASTIC_OVERSHOOT);
    const float bulge = initialScale * PERPENDICULAR_SCALE_INCREASE_FACTOR;
    // Two loops of 0.05 seconds: out to 1.3 times the resting scale, then back.
    perpendicularScaleTweener = Tweens::Scale(*body, perpendicular, bulge, PERPENDICULAR_SCALE_INCREASE_TIME / 2)
                                    .SetEase(Ease::LINEAR)
                                    .SetLoops(2, LoopType::YOYO);
}

void BallBody::Settle() {
    // Completing leaves the model at the end of its roll, where a kill would leave it partly
    // turned.
    rotationTweener.Complete();
    KillScaleTweens();
    body->SetLocalScale(initialScale);
}

void BallBody::Roll(Vec2i cells, float seconds) {
    SceneObject& model = body->ChildAt(0);
    const auto* rotation = model.TryGet<BallSkinRotationController>();
    if (!rotation || rotation->moveRotationFactor == 0) return;
    // Three columns to the right at a factor of 0.25 give -270 degrees about the world's z axis,
    // however the model is already turned.
    const Vec3 degrees = Vec3(-cells.y, 0, -cells.x) * rotation->moveRotationFactor * 360.0F;
    rotationTweener = Tweens::RotateBy(model, degrees, seconds, Space::WORLD).SetEase(Ease::LINEAR);
}

void BallBody::KillScaleTweens() const {
    forwardScaleTweener.Kill();
    perpendicularScaleTweener.Kill();
}

}  // namespace Daub
