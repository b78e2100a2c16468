// On the game's camera: frames the whole maze at every level start, clear of the screens that stand around it, swings
// down to the ball while skins are previewed, and stops drawing the world while a screen hides it.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Daub {

class CameraController final : public Component {
public:
    void Shake(float magnitude, float duration) { StartRoutine(ShakeRoutine(magnitude, duration)); }

    // In pixels from the bottom of the screen: the rows that the screens around a level leave to its maze.
    struct FreeRows {
        float bottom = 0;
        float top = 0;
    };
    // Asked at every level start; the whole screen is free where it is not set.
    std::function<FreeRows()> freeRows;

private:
    void Start() override;
    // Unlike a phone, a window can change its shape in the middle of a level.
    void LateUpdate() override;
    void OnInit();
    void FrameLevel();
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
