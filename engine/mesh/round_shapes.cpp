#include <array>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub::Meshes {
namespace {

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Zero for a stretch without length, which is what makes a doubled point a sharp edge.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

Vec2 ProfileNormal(const std::vector<Vec2>& profile, size_t i) {
    const size_t last = profile.size() - 1;
    const bool closed = profile.front() == profile.back();
    const Vec2 before = profile[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
    const Vec2 after = profile[i < last ? i + 1 : (closed ? 1 : last)];
    const Vec2 sum = OutwardNormal(before, profile[i]) + OutwardNormal(profile[i], after);
    return sum == Vec2(0) ? Vec2(1, 0) : glm::normalize(sum);
}

void AddSubdivided(Mesh& mesh, const std::array<Vec3, 3>& corners, float radius, int subdivisions) {
    if (subdivisions <= 0) {
        for (const Vec3 corner : corners) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({corner * radius, corner});
        }
        return;
    }
    std::array<Vec3, 3> middles;
    for (size_t i = 0; i < 3; ++i) middles[i] = glm::normalize(corners[i] + corners[(i + 1) % 3]);
    for (size_t i = 0; i < 3; ++i)
        AddSubdivided(mesh, {corners[i], middles[i], middles[(i + 2) % 3]}, radius, subdivisions - 1);
    AddSubdivided(mesh, middles, radius, subdivisions - 1);
}

}  // namespace

Mesh Lathe(const std::vector<Vec2>& profile, int segments, float degrees) {
    Mesh mesh;
    if (profile.size() < 2) return mesh;
    std::vector<float> travelled{0};
    for (size_t i = 1; i < profile.size(); ++i)
        travelled.push_back(travelled.back() + glm::distance(profile[i - 1], profile[i]));

    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 normal = ProfileNormal(profile, i);
        for (int segment = 0; segment <= segments; ++segment) {
            // The seam of a whole turn must close exactly.
            const float angle =
                Radians(degrees) * (Fraction(degrees == 360 ? segment % segments : segment, segments) - 0.5F);
            const auto turned = [angle](Vec2 point) {
                return Vec3(point.x * std::sin(angle), point.y, -point.x * std::cos(angle));
            };
            mesh.vertices.push_back({turned(profile[i]),
                                     turned(normal),
                                     {Fraction(segment, segments), 1 - travelled[i] / travelled.back()}});
        }
    }
    AddGridTriangles(mesh, 0, segments + 1);
    return mesh;
}

Mesh Disc(float radius, int segments) {
    Mesh mesh = Lathe({{radius, 0}, {0, 0}}, segments);
    for (MeshVertex& vertex : mesh.vertices)
        vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / (2 * radius) + 0.5F;
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = PI * Fraction(ring, rings);
        profile.emplace_back(ring == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Mesh mesh = Lathe(profile, segments);
    for (MeshVertex& vertex : mesh.vertices) vertex.normal = vertex.position / radius;
    return mesh;
}

Mesh Icosphere(float radius, int subdivisions) {
    // An icosahedron is two poles and a zigzag belt of ten corners.
    const auto belt = [](int corner) {
        const float angle = 2 * PI * Fraction(corner % 10, 10);
        return glm::normalize(Vec3(2 * std::sin(angle), corner % 2 == 0 ? 1 : -1, -2 * std::cos(angle)));
    };
    Mesh mesh;
    for (int i = 0; i < 10; i += 2) {
        AddSubdivided(mesh, {belt(i), Vec3(0, 1, 0), belt(i + 2)}, radius, subdivisions);
        AddSubdivided(mesh, {belt(i + 1), belt(i), belt(i + 2)}, radius, subdivisions);
        AddSubdivided(mesh, {belt(i + 1), belt(i + 2), belt(i + 3)}, radius, subdivisions);
        AddSubdivided(mesh, {Vec3(0, -1, 0), belt(i + 1), belt(i + 3)}, radius, subdivisions);
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments) {
    return Cone(radius, height, segments, radius);
}

Mesh Cone(float radius, float height, int segments, float topRadius) {
    const Vec2 bottomRim{radius, -height / 2};
    const Vec2 topRim{topRadius, height / 2};
    std::vector<Vec2> profile{{0, bottomRim.y}, bottomRim, bottomRim, topRim};
    if (topRadius > 0) profile.insert(profile.end(), {topRim, {0, topRim.y}});
    return Lathe(profile, segments);
}

Mesh Torus(float radius, float tubeRadius, int segments, int tubeSegments, float degrees) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= tubeSegments; ++i) {
        const float angle = 2 * PI * Fraction(i % tubeSegments, tubeSegments);
        profile.emplace_back(radius - tubeRadius * std::cos(angle), -tubeRadius * std::sin(angle));
    }
    return Lathe(profile, segments, degrees);
}

}  // namespace Daub::Meshes
