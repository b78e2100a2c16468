// Looks along its object's +z axis and draws the layers in its mask over the whole picture. Cameras draw in order.
#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Daub {

class Camera final : public Component {
public:
    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60;
    // Half of the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3F;
    float farClip = 1000;
    LayerMask layers = MaskOf(Layer::DEFAULT);
    int order = 0;
    // A camera that does not clear draws over the cameras before it.
    bool clearsColor = true;
    Color backgroundColor = Colors::BLACK;
    bool isMain = false;

    // The camera marked as the main one, enabled or not; null when the scene has none.
    static Camera* Main();

    static float Aspect();
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // x and y run from 0 to 1 over the picture, or in pixels; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    // The upright rectangle, in pixels, around the picture of a box.
    Rect ScreenRect(const Bounds& box) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void Awake() override;
};

}  // namespace Daub
