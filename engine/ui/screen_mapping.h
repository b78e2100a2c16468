// Where the plane of a UI object lies on the screen.
#pragma once

#include "engine/math/math.h"

namespace Daub {

class SceneObject;

class ScreenMapping {
public:
    explicit ScreenMapping(const Mat4& localToScreen)
        : origin(localToScreen[3]), right(localToScreen[0]), up(localToScreen[1]) {}
    // Through the object's canvas. Outside any canvas, world units count as pixels.
    static ScreenMapping Of(const SceneObject& object);

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    // Zero when the mapping is collapsed.
    Vec2 ToLocal(Vec2 screen) const;
    // The upright rectangle around the mapped one.
    Rect ToScreen(const Rect& local) const;
    float PixelsPerUnit() const { return std::sqrt(std::abs(Determinant())); }
    // The object has been scaled to nothing.
    bool IsCollapsed() const { return std::abs(Determinant()) < 1e-8F; }

private:
    float Determinant() const { return right.x * up.y - right.y * up.x; }

    Vec2 origin;
    Vec2 right;
    Vec2 up;
};

// Of size zero where the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

inline Rect Inset(const Rect& rect, const Margin& margin) {
    return {rect.min + Vec2(margin.left, margin.bottom),
            rect.size - Vec2(margin.left + margin.right, margin.bottom + margin.top)};
}

}  // namespace Daub
