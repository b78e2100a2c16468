/*
 * Turns a sprite's size and its object's world matrix into a centre and two half-edge vectors for
 * the sink, and into the box around them.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace Daub {

Vec2 SpriteRenderer::HalfSize() const {
    // A region of 200 x 100 pixels at 100 pixels per unit measures 2 x 1 units, so half of it is 1
    // x 0.5.
    return (size == Vec2(0) ? sprite.region.size / sprite.pixelsPerUnit : size) * 0.5F;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Mat4& matrix = Object().WorldMatrix();
    const Vec3 reach = glm::abs(Vec3(matrix[0]) * HalfSize().x) + glm::abs(Vec3(matrix[1]) * HalfSize().y);
    return {Object().Position() - reach, Object().Position() + reach};
}

void SpriteRenderer::Draw(DrawSink& sink) const {
    if (!sprite || color.a <= 0) return;
    const Mat4& matrix = Object().WorldMatrix();
    sink.AddSprite(sprite, Object().Position(), Vec3(matrix[0]) * HalfSize().x, Vec3(matrix[1]) * HalfSize().y, color,
                   additive);
}

}  // namespace Daub
