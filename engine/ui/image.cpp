#include "engine/ui/image.h"

#include <array>

namespace Daub {
namespace {

// How far a sliced image may reach into the clear space around its sprite, in texels.
constexpr float MAX_FRINGE = 6;

// With `min` at the picture's lower left.
Rect UvOf(const Sprite& sprite) {
    if (!sprite) return {};
    const Vec2 size(sprite.texture->size);
    const Rect& region = sprite.region;
    return {Vec2(region.min.x, region.Max().y) / size, region.size * Vec2(1, -1) / size};
}

Rect FitInside(const Rect& area, Vec2 proportions) {
    const Vec2 ratio = area.size / proportions;
    const Vec2 size = proportions * std::min(ratio.x, ratio.y);
    return {area.Center() - size * 0.5F, size};
}

// The four cuts across one axis of a sliced image.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder, float fringe) {
    return {from - fringe, from + firstBorder, to - lastBorder, to + fringe};
}

}  // namespace

Rect Image::FilledPart(Rect whole) const {
    if (fill != Fill::HORIZONTAL && fill != Fill::VERTICAL) return whole;
    const int axis = fill == Fill::HORIZONTAL ? 0 : 1;
    const float amount = Clamp01(fillAmount);
    if (fillReversed) whole.min[axis] += whole.size[axis] * (1 - amount);
    whole.size[axis] *= amount;
    return whole;
}

void Image::BuildMesh(UiMesh& mesh) const {
    const Sprite& shown = ShownSprite();
    Rect area = LocalRect();
    if (area.size.x <= 0 || area.size.y <= 0 || (fill != Fill::NONE && fillAmount <= 0)) return;
    mesh.texture = shown.texture.get();
    if (shown && sliced) return BuildSliced(mesh);
    if (shown && preserveAspect) area = FitInside(area, shown.region.size);
    if (fill == Fill::RADIAL) return BuildRadial(mesh, area, UvOf(shown));
    area = FilledPart(area);
    const Rect uv = FilledPart(UvOf(shown));
    if (outlineWidth > 0) BuildOutline(mesh, area, uv);
    mesh.AddQuad(area, uv, color);
}

void Image::BuildOutline(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    constexpr int COPIES = 10;
    // The copies add up while they fade, so they go faster than the picture.
    const Color tint = mesh.Underlay(mesh.Underlay(outlineColor, color.a), color.a);
    for (int copy = 0; copy < COPIES; ++copy) {
        const float angle = 2 * PI * static_cast<float>(copy) / COPIES;
        Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * outlineWidth;
        if (copy > COPIES / 2) offset.y -= outlineDrop;
        mesh.AddQuad({area.min + offset, area.size}, uv, tint);
    }
}

void Image::BuildSliced(UiMesh& mesh) const {
    const Sprite& shown = ShownSprite();
    const Margin& border = shown.border;
    Rect area = FilledRect();
    // A bar that is shorter than it is thick also grows thinner, so as to stay within the round end of its track.
    if (const float excess = area.size.y - area.size.x; fill == Fill::HORIZONTAL && excess > 0) {
        area = Inset(area, {0, excess / 2, 0, excess / 2});
    }
    // Corners that do not fit shrink evenly, so that round ones stay round.
    const Vec2 room = area.size / glm::max(Vec2(border.left + border.right, border.top + border.bottom), Vec2(1));
    const float unit =
        std::min({REFERENCE_PIXELS_PER_UNIT / (shown.pixelsPerUnit * pixelsPerUnitMultiplier), room.x, room.y});
    // A pixel beyond the edge lets the straight sides fade out as smoothly as the corners.
    const float fringe = std::min(1 / (mesh.pixelsPerUnit * unit), MAX_FRINGE);

    const Color tint = drawsCenter ? color : mesh.Underlay(color);
    const bool isHollow = !drawsCenter && mesh.groupAlpha == 1;
    const Rect& region = shown.region;
    const auto xs = Cuts(area.min.x, area.Max().x, border.left * unit, border.right * unit, fringe * unit);
    const auto ys = Cuts(area.min.y, area.Max().y, border.bottom * unit, border.top * unit, fringe * unit);
    const auto us = Cuts(region.min.x, region.Max().x, border.left, border.right, fringe);
    const auto vs = Cuts(region.Max().y, region.min.y, -border.bottom, -border.top, -fringe);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh.AddVertex({xs[column], ys[row]}, Vec2(us[column], vs[row]) / Vec2(shown.texture->size), tint);
        }
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && isHollow) continue;
            const uint32_t corner = row * 4 + column;
            mesh.AddTriangle(corner, corner + 4, corner + 5);
            mesh.AddTriangle(corner, corner + 5, corner + 1);
        }
    }
}

void Image::BuildRadial(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    // A fan whose rim follows the rectangle, so it needs a vertex at every eighth of a turn.
    constexpr int STEPS = 8;
    mesh.cutsPicture = true;
    const auto add = [&](Vec2 fraction) {
        return mesh.AddVertex(area.min + area.size * fraction, uv.min + uv.size * fraction, color);
    };
    const uint32_t center = add(Vec2(0.5F));
    const float amount = Clamp01(fillAmount);
    for (int step = 0; step <= static_cast<int>(std::ceil(amount * STEPS)); ++step) {
        const float angle = std::min(static_cast<float>(step) / STEPS, amount) * 2 * PI;
        const Vec2 direction(std::sin(fillReversed ? -angle : angle), std::cos(angle));
        const uint32_t rim = add(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (step > 0) mesh.AddTriangle(center, rim - 1, rim);
    }
}

}  // namespace Daub
