// The ball's visible body in motion: it stretches along a move, rolls, and wobbles back into shape at the wall.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Daub {

class BallBody {
public:
    // `skinParent` holds the skin's model as its first child.
    void Attach(SceneObject& skinParent);
    SceneObject& SkinParent() const { return *body; }

    // `cells` is the whole move, in columns and rows.
    void AnimateMove(Vec2i cells, float seconds);
    void AnimateStop();
    // Ends the roll and the wobble at once.
    void Settle();

private:
    void Roll(Vec2i cells, float seconds);
    void KillScaleTweens() const;

    Ref<SceneObject> body;
    float initialScale = 1;
    Axis forward = Axis::X;
    Axis perpendicular = Axis::Z;
    Tween rotationTweener;
    Tween forwardScaleTweener;
    Tween perpendicularScaleTweener;
};

}  // namespace Daub
