// On the game's camera: frames the whole maze at every level start, above the cross-promotion card when one is to come,
// swings down to the ball while skins are previewed, and stops drawing the world while a screen hides it.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Daub {

class CameraController final : public Component {
public:
    void Shake(float magnitude, float duration) { StartRoutine(ShakeRoutine(magnitude, duration)); }

    // In canvas units below the top of the safe area: what the rows and titles there keep for themselves. A maze that
    // rises above the card stays below it.
    float topBand = 0;

private:
    void Start() override;
    // Unlike a phone, a window can change its shape in the middle of a level.
    void LateUpdate() override;
    void OnInit();
    void FrameLevel();
    // The distance and the point looked at that lift the maze clear of the card, or shrink it where it must.
    std::pair<float, float> ClearOf(const SceneObject& card, Vec2 size, float distance) const;
    void OnWorldOccluded();
    void OnWorldNoLongerOccluded();
    void OnSkinPreviewStart();
    void OnSkinPreviewEnd();
    void Animate(Vec3 position, Vec3 angles);
    Routine ShakeRoutine(float magnitude, float duration);

    Ref<Camera> camera;
    float initialFarClipPlane = 0;
    // The framing of the current level.
    Vec3 initialAngles{0};
    Vec3 initialPosition{0};
    std::optional<float> framedAspect;
    bool previewing = false;
};

}  // namespace Daub
