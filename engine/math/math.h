// The engine's vector types and the small helpers that go with them. Space is left-handed with y up, and angles are
// in degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Daub {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Mat2 = glm::mat2;

inline constexpr float PI = 3.14159265358979F;
inline const Quat NO_ROTATION{1, 0, 0, 0};

enum class Axis { X, Y, Z };

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// Not clamped: overshooting eases rely on that.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

// The shortest turn from one angle to another, within -180 to 180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0F);
}

// Euler angles apply about z, then x, then y. ToEuler answers within 0 to 360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that turns +z towards `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

// From a through b to c: positive for a counter-clockwise turn, and naught for none.
constexpr float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5F; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

// The smallest rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

// Distances inward from the four edges of a rectangle.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margin All(float value) { return {value, value, value, value}; }
};

// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

}  // namespace Daub
