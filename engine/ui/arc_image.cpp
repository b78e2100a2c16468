/*
 * Builds the arc as columns of four vertices, swept from one end to the other and joined to the
 * column before. Colours blend between the four radii, which gives the soft edges and the inner
 * tint.
 */
#include "engine/ui/arc_image.h"

#include <array>
#include <cmath>

namespace Daub {
namespace {

constexpr float DEGREES_PER_STEP = 3.75F;

struct Band {
    float radius = 0;
    Color color;
};

}  // namespace

void ArcImage::BuildMesh(UiMesh& mesh) const {
    const Rect area = LocalRect();
    const Vec2 center = area.min + area.size / 2.0F;
    const float outerRadius = area.size.x / 2;
    // The round edges fade out over one pixel.
    const float feather = std::min(0.5F / mesh.pixelsPerUnit, (outerRadius - innerRadius) / 2);
    // A disc has an inner radius of 0, so its inner feather is 0 too and no radius turns negative.
    const float innerFeather = std::min(feather, innerRadius);
    const Color inner = color * innerTint;
    const std::array<Band, 4> bands{{{innerRadius - innerFeather, inner.WithAlpha(0)},
                                     {innerRadius + innerFeather, inner},
                                     {outerRadius - feather, color},
                                     {outerRadius + feather, color.WithAlpha(0)}}};

    // A full circle gets 96 steps and a quarter 24.
    const auto steps = static_cast<int>(std::ceil(degrees / DEGREES_PER_STEP));
    for (int step = 0; step <= steps; ++step) {
        // Runs from minus half to plus half of the degrees, with 0 pointing up.
        const float angle = glm::radians(degrees * (static_cast<float>(step) / static_cast<float>(steps) - 0.5F));
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        for (const Band& band : bands) {
            const uint32_t here = mesh.AddVertex(center + direction * band.radius, {}, band.color);
            // A quad needs a column before it and a band further in.
            if (step == 0 || &band == bands.data()) continue;
            const uint32_t before = here - bands.size();
            mesh.AddTriangle(before - 1, before, here);
            mesh.AddTriangle(before - 1, here, here - 1);
        }
    }
}

}  // namespace Daub
