/*
 * Converts points and rectangles between an object's own plane and the screen, by way of an origin
 * and two axis vectors.
 */
#include "engine/ui/screen_mapping.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Daub {

ScreenMapping ScreenMapping::Of(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return ScreenMapping(canvas ? canvas->WorldToScreen() * object.WorldMatrix() : object.WorldMatrix());
}

Vec2 ScreenMapping::ToLocal(Vec2 screen) const {
    if (IsCollapsed()) return Vec2(0);
    const Vec2 offset = screen - origin;
    // Solves origin + right * x + up * y = screen for x and y by Cramer's rule.
    return Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / Determinant();
}

Rect ScreenMapping::ToScreen(const Rect& local) const {
    // Adding the axes' absolute extents gives the bounding size under rotation too.
    const Vec2 size = glm::abs(right * local.size.x) + glm::abs(up * local.size.y);
    return {ToScreen(local.Center()) - size * 0.5F, size};
}

}  // namespace Daub
