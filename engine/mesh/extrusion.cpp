/*
 * Gives an outline depth and makes outlines to use for it. Extrude first cleans the outline,
 * because the later steps need distinct neighbours and a counter-clockwise run. It then shrinks a
 * copy for the two caps, cuts these into triangles, and joins caps and outline with up to three
 * bands: front bevel, wall and back bevel. The texture coordinates come last, as they need the
 * bounds of the whole mesh.
 */
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub::Meshes {
namespace {

// Keeps the bevel of a very sharp corner from shooting across the shape.
constexpr float SHARPEST_MITRE = 0.2F;

// Drops repeated points and makes the outline run counter-clockwise.
void Normalise(std::vector<Vec2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    // Sums twice the signed area of a fan from the first point; parts that a hollow outline covers
    // wrongly cancel out. The sign tells the direction.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    // The left side of an edge, which is inside only for a counter-clockwise outline. Two equal
    // points would give NaN.
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    const size_t count = outline.size();
    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Moves both edges at the corner by `distance`: at a right angle the dot product is 0 and
        // the corner moves by `distance` along each normal. There is one result for each point, so
        // AddBand can pair them by index.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), SHARPEST_MITRE));
    }
    return inset;
}

// Covers the front and the back by cutting off one convex corner after another.
void AddCaps(MeshBuilder& builder, std::vector<Vec2> rest, float halfDepth) {
    for (size_t i = 0, misses = 0; rest.size() >= 3; i %= rest.size()) {
        const Vec2 a = rest[(i + rest.size() - 1) % rest.size()];
        const Vec2 b = rest[i];
        const Vec2 c = rest[(i + 1) % rest.size()];
        const auto inside = [&](Vec2 p) {
            // Points equal to a corner must not block the ear, but points on its border do.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const bool isEar = Turn(a, b, c) > 0 && std::none_of(rest.begin(), rest.end(), inside);
        // An outline that crosses itself runs out of ears; dropping a corner still brings the work to an end.
        if (!isEar && ++misses <= rest.size()) {
            ++i;
            continue;
        }
        if (isEar) {
            // The front is seen from -z, where the outline runs counter-clockwise, so its corners
            // are reversed to be clockwise.
            builder.AddTriangle({c, -halfDepth}, {b, -halfDepth}, {a, -halfDepth});
            builder.AddTriangle({a, halfDepth}, {b, halfDepth}, {c, halfDepth});
        }
        // Now i stands for the following corner, and the loop wraps it if the last one went.
        rest.erase(rest.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
}

void AddBand(MeshBuilder& builder, const std::vector<Vec2>& front, float frontZ, const std::vector<Vec2>& back,
             float backZ) {
    // Skips bands without depth: both bevels when the bevel is 0, and the wall when the bevels use
    // up the depth.
    if (frontZ >= backZ) return;
    for (size_t i = 0; i < front.size(); ++i) {
        const size_t next = (i + 1) % front.size();
        builder.AddQuad({front[i], frontZ}, {front[next], frontZ}, {back[next], backZ}, {back[i], backZ});
    }
}

}  // namespace

Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    Normalise(outline);
    if (outline.size() < 3) return {};
    const std::vector<Vec2> cap = Inset(outline, bevel);
    const float half = depth / 2;
    // Depth 1 and bevel 0.1 put the bands at -0.5 to -0.4, -0.4 to 0.4 and 0.4 to 0.5. A bevel
    // beyond half the depth leaves no wall, yet the cap still shrinks by all of it.
    const float wall = std::max(half - bevel, 0.0F);
    MeshBuilder builder;
    AddCaps(builder, cap, half);
    AddBand(builder, cap, -half, outline, -wall);
    AddBand(builder, outline, -wall, outline, wall);
    AddBand(builder, outline, wall, cap, half);

    Mesh mesh = builder.Merged();
    const Bounds bounds = mesh.ComputeBounds();
    for (MeshVertex& vertex : mesh.vertices) {
        // Projects the texture along z over the whole shape, replacing what AddQuad set; the walls
        // repeat the colours of their rim.
        vertex.uv = Vec2(vertex.position.x - bounds.min.x, bounds.max.y - vertex.position.y) / Vec2(bounds.Size());
    }
    return mesh;
}

std::vector<Vec2> PolygonOutline(int corners, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(corners);
        // Starts at the top and turns left, which is counter-clockwise: 4 corners give top, left,
        // bottom, right.
        outline.emplace_back(-radius * std::sin(angle), radius * std::cos(angle));
    }
    return outline;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline = PolygonOutline(2 * points, 1);
    // Even corners are the tips, and the first of them is at the top.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

}  // namespace Daub::Meshes
