/*
 * Reduces quads and sprites to the triangles that a concrete sink takes, and measures how far a
 * transform stretches.
 */
#include "engine/render/drawable.h"

namespace Daub {

void DrawSink::AddQuad(const TriangleStyle& style, const std::array<WorldVertex, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::array<uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, INDICES);
}

void DrawSink::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive) {
    // Turns a region in pixels into fractions of the texture. Since v grows downwards, the lower
    // corners take max.y.
    const Vec2 textureSize = sprite ? Vec2(sprite.texture->size) : Vec2(1);
    const Vec2 min = sprite.region.min / textureSize;
    const Vec2 max = sprite.region.Max() / textureSize;
    AddQuad({.texture = sprite.texture.get(), .additive = additive}, {{{center - right - up, {min.x, max.y}, color},
                                                                       {center - right + up, min, color},
                                                                       {center + right + up, {max.x, min.y}, color},
                                                                       {center + right - up, max, color}}});
}

float LargestScale(const Mat4& transform) {
    const glm::mat3 axes(transform);
    // Comparing squared lengths needs just one square root.
    return std::sqrt(std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

}  // namespace Daub
