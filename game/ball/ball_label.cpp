#include "game/ball/ball_label.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/core/utils/p_math.h"

namespace Daub {

void BallLabel::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    SceneObject& label = Object();
    const SceneObject& model = *label.Parent();
    const SceneObject& eye = camera->Object();
    const Vec3 center = model.Position();
    const Vec3 towardsEye = camera->orthographic ? -eye.Forward() : glm::normalize(eye.Position() - center);
    // The body stretches along the floor as it moves, but never up.
    const Vec3 place = center + towardsEye * reach * model.WorldScale().y;
    label.SetRotation(eye.Rotation());
    label.SetPosition(place);
    // The layout centres the line, not the letters: a digit stands on the baseline, above the room left for descenders.
    label.SetPosition(2.0F * place - PMath::GetBounds(label).Center());
}

}  // namespace Daub
