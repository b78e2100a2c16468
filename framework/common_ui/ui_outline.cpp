/*
 * Builds a closed strip of quads around the rectangle. AddVertices walks the four corners
 * clockwise and leaves two vertices a step, or three with a filled centre. AddTriangles joins
 * neighbouring steps by index alone, so the two must agree on that count and order. Along the
 * strip, u grows with the length covered, from 0 to 1.
 */
#include "framework/common_ui/ui_outline.h"

#include <array>

namespace Daub {
namespace {

// The corners count clockwise from the lower left.
Vec2 ArcDirection(int corner, int step, int segments) {
    // Corner 0 runs from straight down at 90 degrees to straight left at 180. Corner 1 starts at
    // 90 - 270 = -180, left again, and ends pointing up.
    const float angle = PI / 2 + static_cast<float>(step) / static_cast<float>(segments) * PI / 2 -
                        static_cast<float>(corner) * 1.5F * PI;
    return {std::cos(angle), -std::sin(angle)};
}

// The one direction in which all inner vertices of a corner lie.
Vec2 InnerDirection(int corner, int segments) {
    // At a right angle, cosine or sine leaves a tiny residue that would otherwise count as a full
    // 1.
    const auto sign = [](float value) { return std::abs(value) < 0.01F ? 0 : std::copysign(1.0F, value); };
    const Vec2 direction = ArcDirection(corner, 1, segments);
    return glm::normalize(Vec2(sign(direction.x), sign(direction.y)));
}

Color RoundedToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::nearbyint(Clamp01(channel) * 255)); };
    return Color::Bytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void UiOutline::BuildMesh(UiMesh& mesh) const {
    mesh.texture = texture.get();
    AddVertices(mesh);
    AddTriangles(mesh);
}

void UiOutline::AddVertices(UiMesh& mesh) const {
    const Rect rect = LocalRect();
    const int segments = std::max(cornerSegments, 1);
    // No more than half the shorter side, or the core would turn inside out: 100 by 40 with a
    // corner radius of 50 gets 20.
    const float radius = std::min(std::min(rect.size.x, rect.size.y) / 2, cornerRadius);
    const Rect core = Inset(rect, Margin::All(radius));
    const std::array<Vec2, 4> centers{core.min, {core.min.x, core.Max().y}, core.Max(), {core.Max().x, core.min.y}};
    const float arcLength = PI * (radius + Clamp01(mappingBias) * outlineWidth) / 2;
    const float perimeter = 2 * (core.size.x + core.size.y) + 4 * arcLength;
    const Color tint = RoundedToBytes(color);

    const auto addStep = [&](int corner, int step, float u) {
        const Vec2 direction = ArcDirection(corner, step, segments);
        const Vec2 border = centers[corner] + radius * direction;
        if (outlineType == Type::OUTER) {
            mesh.AddVertex(border, {u, 0}, tint);
            mesh.AddVertex(border + outlineWidth * direction, {u, 1}, tint);
        } else {
            mesh.AddVertex(centers[corner] + (radius - outlineWidth) * InnerDirection(corner, segments), {u, 1}, tint);
            mesh.AddVertex(border, {u, 0}, tint);
        }
        if (fillCenter) mesh.AddVertex(rect.Center(), {u, outlineType == Type::OUTER ? 0 : 1}, tint);
    };
    float length = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= segments; ++step) {
            addStep(corner, step, perimeter > 0 ? length / perimeter : 0);
            // After a corner's last step comes a straight side: the height after corners 0 and 2,
            // the width after 1 and 3.
            length += step < segments ? arcLength / static_cast<float>(segments) : core.size[1 - corner % 2];
        }
    }
    // The first step again, at u = 1, or the last quad would run the texture backwards to 0.
    addStep(0, 0, 1);
}

void UiOutline::AddTriangles(UiMesh& mesh) const {
    const uint32_t stride = fillCenter ? 3 : 2;
    for (uint32_t k = 0; k + stride < mesh.vertices.size(); k += stride) {
        mesh.AddTriangle(k, k + 1, k + stride + 1);
        mesh.AddTriangle(k, k + stride + 1, k + stride);
        if (!fillCenter) continue;
        // The centre is vertex k + 2 and the next step's is k + 5, so this fills from the strip's
        // inner edge to the middle.
        mesh.AddTriangle(k + 2, k, k + 3);
        mesh.AddTriangle(k + 2, k + 3, k + 5);
    }
}

}  // namespace Daub
