#include "engine/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Daub {
namespace {

// Beyond this sine of the pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr float GIMBAL_LOCK_SINE = 0.999999F;
// Rounding noise just below zero must read as 0 degrees, not as 360.
constexpr float ANGLE_NOISE = 1e-4F;

float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -ANGLE_NOISE ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitchSine = -m[2][1];
    if (std::abs(pitchSine) > GIMBAL_LOCK_SINE) {
        return {pitchSine > 0 ? 90 : 270, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {PositiveDegrees(std::asin(pitchSine)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    return glm::quatLookAtLH(glm::normalize(forward), up);
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace Daub
