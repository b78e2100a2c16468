/*
 * Converts between the world, the viewport and pixels. WorldToScreen and ScreenRect build on
 * WorldToViewport, which applies both matrices; ScreenPointToRay goes the other way from the lens
 * settings, without inverting a matrix.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    return RunState<MainCamera>().camera.Get();
}

void Camera::Awake() {
    // Read only here, so a later change of the flag has no effect; the last marked camera to awake
    // wins.
    if (isMain) RunState<MainCamera>().camera = this;
}

float Camera::Aspect() {
    return Display::Current().Width() / Display::Current().Height();
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(Object().Rotation());
    // The conjugate inverts a unit rotation. The scale is fixed at 1, so the object's own does not
    // affect the view.
    return ComposeMatrix(inverse * -Object().Position(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 view = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // Maps -1 to 1 onto 0 to 1. The depth is taken before projection and is negative behind the
    // camera.
    return {Vec2(clip) / clip.w * 0.5F + 0.5F, view.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Display::Current().size, 1);
}

Rect Camera::ScreenRect(const Bounds& box) const {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const float x : {box.min.x, box.max.x}) {
        for (const float y : {box.min.y, box.max.y}) {
            for (const float z : {box.min.z, box.max.z}) {
                const Vec2 corner(WorldToScreen({x, y, z}));
                min = glm::min(min, corner);
                max = glm::max(max, corner);
            }
        }
    }
    return {min, max - min};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // From pixels to -1 to 1, with x widened: the middle of the right edge at 1920 by 1080 becomes
    // (1.78, 0).
    const Vec2 offset = (point / Vec2(Display::Current().size) * 2.0F - 1.0F) * Vec2(Aspect(), 1);
    const Quat rotation = Object().Rotation();
    // Orthographic rays are parallel, so the point shifts the origin and not the direction.
    if (orthographic) return {Object().Position() + rotation * Vec3(offset * orthographicSize, 0), Object().Forward()};
    return {Object().Position(), rotation * glm::normalize(Vec3(offset * std::tan(Radians(fieldOfView) / 2), 1))};
}

}  // namespace Daub
