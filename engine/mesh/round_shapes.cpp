/*
 * Builds round meshes, most of them by turning a flat profile around the y axis. Sphere, Cone,
 * Disc and Torus only lay out profile points, x being the distance from the axis and y the height,
 * and Lathe sweeps them into rows of vertices. Which side faces out follows from the order of the
 * points, so a profile for an outer wall runs upwards. Geosphere goes its own way and splits the
 * faces of an icosahedron.
 */
#include <algorithm>
#include <array>
#include <map>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub::Meshes {
namespace {

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Zero for a stretch without length, which is what makes a doubled point a sharp edge.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    // The stretch turned a quarter clockwise: going up, (0, 1), gives (1, 0), away from the axis.
    return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// Averages the normals of the two stretches that meet at a point. A profile whose ends coincide
// takes its neighbours from across the joint; an open one uses the end point itself, whose stretch
// has no length and adds nothing.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, size_t i) {
    const size_t last = profile.size() - 1;
    const bool closed = profile.front() == profile.back();
    const Vec2 before = profile[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
    const Vec2 after = profile[i < last ? i + 1 : (closed ? 1 : last)];
    const Vec2 sum = OutwardNormal(before, profile[i]) + OutwardNormal(profile[i], after);
    // Stretches that cancel out, or have no length, leave nothing to normalize.
    return sum == Vec2(0) ? Vec2(1, 0) : glm::normalize(sum);
}

}  // namespace

// Needs at least one segment, since the angle and the texture coordinates divide by the number.
Mesh Lathe(const std::vector<Vec2>& profile, int segments, float degrees) {
    Mesh mesh;
    if (profile.size() < 2) return mesh;
    // The length along the profile up to each point, so that the texture is spread by distance and
    // not by point count.
    std::vector<float> travelled{0};
    for (size_t i = 1; i < profile.size(); ++i)
        travelled.push_back(travelled.back() + glm::distance(profile[i - 1], profile[i]));

    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 normal = ProfileNormal(profile, i);
        for (int segment = 0; segment <= segments; ++segment) {
            // The seam of a whole turn must close exactly.
            const float angle =
                Radians(degrees) * (Fraction(degrees == 360 ? segment % segments : segment, segments) - 0.5F);
            // Angle 0 faces -z and the sweep is centred on it, so a whole turn has its seam at +z.
            const auto turned = [angle](Vec2 point) {
                return Vec3(point.x * std::sin(angle), point.y, -point.x * std::cos(angle));
            };
            mesh.vertices.push_back({turned(profile[i]),
                                     turned(normal),
                                     {Fraction(segment, segments), 1 - travelled[i] / travelled.back()}});
        }
    }
    // Each profile point gave a row of segments + 1 vertices; the last column repeats the first
    // position of a whole turn but has its own u of 1.
    AddGridTriangles(mesh, 0, segments + 1);
    return mesh;
}

Mesh Disc(float radius, int segments) {
    // Running from the rim to the centre makes the normal point up.
    Mesh mesh = Lathe({{radius, 0}, {0, 0}}, segments);
    for (MeshVertex& vertex : mesh.vertices)
        vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / (2 * radius) + 0.5F;
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = PI * Fraction(ring, rings);
        // In floats the sine of PI is not quite zero, so the last point is put on the axis by
        // hand.
        profile.emplace_back(ring == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Mesh mesh = Lathe(profile, segments);
    // Exact normals replace the averages that Lathe took from neighbouring stretches.
    for (MeshVertex& vertex : mesh.vertices) vertex.normal = vertex.position / radius;
    return mesh;
}

// Cuts each edge into `frequency` parts, giving 20 * frequency² triangles: 80 for a frequency of
// 2.
Mesh Geosphere(float radius, int frequency) {
    // An icosahedron is two poles and a zigzag belt of ten corners.
    constexpr int TOP = 10;
    constexpr int BOTTOM = 11;
    std::array<Vec3, 12> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = 2 * PI * Fraction(i, 10);
        corners[i] = glm::normalize(Vec3(2 * std::sin(angle), i % 2 == 0 ? 1 : -1, -2 * std::cos(angle)));
    }
    corners[TOP] = {0, 1, 0};
    corners[BOTTOM] = {0, -1, 0};

    Mesh mesh;
    // A point is named by the corners it lies between and their weights, so that neighbouring faces share their edges.
    std::map<std::array<int, 6>, uint32_t> points;
    const auto pointAt = [&](const std::array<int, 3>& face, std::array<int, 3> weights) {
        std::array<std::pair<int, int>, 3> terms{{{face[0], weights[0]}, {face[1], weights[1]}, {face[2], weights[2]}}};
        // Sorted, and without zero weights, a point on an edge gets one name from both faces.
        // Halfway between corners 0 and 10 at frequency 2 it is {1, 1, 11, 1, 0, 0}.
        std::ranges::sort(terms);
        std::array<int, 6> name{};
        size_t named = 0;
        Vec3 sum(0);
        for (const auto& [corner, weight] : terms) {
            if (weight == 0) continue;
            name[named++] = corner + 1;
            name[named++] = weight;
            sum += corners[corner] * static_cast<float>(weight);
        }
        const auto [entry, isNew] = points.try_emplace(name, static_cast<uint32_t>(mesh.vertices.size()));
        if (isNew) {
            const Vec3 direction = glm::normalize(sum);
            mesh.vertices.push_back({direction * radius, direction});
        }
        return entry->second;
    };
    const auto addFace = [&](const std::array<int, 3>& face) {
        // The weights always add up to the frequency: i moves towards the second corner, j towards
        // the third.
        const auto at = [&](int i, int j) { return pointAt(face, {frequency - i - j, i, j}); };
        for (int i = 0; i < frequency; ++i) {
            for (int j = 0; i + j < frequency; ++j) {
                mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                // The upside-down triangle between two upright ones; the last place in a row has
                // none.
                if (i + j + 1 < frequency)
                    mesh.indices.insert(mesh.indices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    };
    // Each round adds a top face, two belt faces and a bottom face, so five rounds make twenty.
    for (int i = 0; i < 10; i += 2) {
        addFace({i, TOP, (i + 2) % 10});
        addFace({i + 1, i, (i + 2) % 10});
        addFace({i + 1, (i + 2) % 10, (i + 3) % 10});
        addFace({BOTTOM, i + 1, (i + 3) % 10});
    }
    return mesh;
}

Mesh Icosphere(float radius, int subdivisions) {
    // Each subdivision halves the edges: 3 gives a frequency of 8 and 1280 triangles.
    return Geosphere(radius, 1 << subdivisions);
}

Mesh Cylinder(float radius, float height, int segments) {
    return Cone(radius, height, segments, radius);
}

Mesh Cone(float radius, float height, int segments, float topRadius) {
    const Vec2 bottomRim{radius, -height / 2};
    const Vec2 topRim{topRadius, height / 2};
    // The rims are doubled to keep the caps flat-shaded up to a sharp edge. A cone with a point
    // needs no top cap.
    std::vector<Vec2> profile{{0, bottomRim.y}, bottomRim, bottomRim, topRim};
    if (topRadius > 0) profile.insert(profile.end(), {topRim, {0, topRim.y}});
    return Lathe(profile, segments);
}

Mesh Torus(float radius, float tubeRadius, int segments, int tubeSegments, float degrees) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= tubeSegments; ++i) {
        // The remainder makes the last point equal the first exactly, which is how ProfileNormal
        // recognises a closed profile.
        const float angle = 2 * PI * Fraction(i % tubeSegments, tubeSegments);
        profile.emplace_back(radius - tubeRadius * std::cos(angle), -tubeRadius * std::sin(angle));
    }
    return Lathe(profile, segments, degrees);
}

}  // namespace Daub::Meshes
