/*
 * Checks generated meshes by geometry instead of by stored vertex lists: the volume they enclose,
 * the agreement of their normals with their faces, and their vertex counts. The solids go through
 * both helpers at the top, the flat shapes only through the one for normals.
 */
#include "engine/mesh/meshes.h"

#include <gtest/gtest.h>

#include "engine/mesh/mesh_builder.h"

namespace Daub {
namespace {

// Only a closed mesh whose triangles all face outward has the same, positive volume about any point.
float VolumeAbout(const Mesh& mesh, Vec3 point) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]).position - point; };
        // Each triangle spans a tetrahedron with the point, and its sign depends on which side the
        // face shows to the point, so what lies outside the solid cancels out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFollowTheFaces(const Mesh& mesh) {
    const Mesh faceted = Meshes::Faceted(mesh);
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // Faceted has a vertex for each index, hence i. The negated comparison also fails a normal
        // that is NaN.
        if (!(glm::dot(mesh.vertices[mesh.indices[i]].normal, faceted.vertices[i].normal) > 0.5F)) return false;
    }
    return true;
}

TEST(Meshes, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    using namespace Meshes;
    // Clockwise, with a point in the middle of an edge and the first one repeated at the end. Area
    // 3 times depth 2 gives 6.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
    // The rounded box of side 2 and radius 0.5 is a core of 1, six slabs of 0.5, twelve quarter
    // cylinders (0.75 pi) and eight ball corners (pi / 6). The bevelled extrusion is two frustums
    // of height 0.5 between areas 4 and 1, 7 / 6 each.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox(Vec3(2), 0.5F, 6), 1 + 3 + 0.75F * PI + PI / 6},
        {"box rounded into a ball", RoundedBox(Vec3(2), 5, 8), 4 * PI / 3},
        {"bevelled box", BevelledBox(Vec3(2), 0.5F), 1 + 3 + 1.5F + 1.0F / 6},
        {"sphere", Sphere(1, 48, 32), 4 * PI / 3},
        {"icosphere", Icosphere(1, 3), 4 * PI / 3},
        {"geosphere", Geosphere(1, 7), 4 * PI / 3},
        {"cylinder", Cylinder(1, 2, 48), 2 * PI},
        {"cone", Cone(1, 3, 48), PI},
        {"torus", Torus(2, 0.5F, 48, 32), PI * PI},
        {"concave extrusion", Extrude(clockwiseL, 2), 6},
        {"bevelled extrusion", Extrude({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 0.5F), 7.0F / 3},
        {"smoothed", Smoothed(Faceted(Icosphere(1, 3))), 4 * PI / 3},
        {"mirrored part", MeshBuilder().Add(Box(), {{5, 0, 0}, {10, 20, 30}, {-1, 2, 3}}).Merged(), 6},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(VolumeAbout(mesh, Vec3(0)), volume, volume * 0.015F);
        EXPECT_NEAR(VolumeAbout(mesh, {7, -9, 11}), VolumeAbout(mesh, Vec3(0)), 0.005F);
        EXPECT_TRUE(NormalsFollowTheFaces(mesh));
    }
}

// An icosahedron's 12 corners, 30 edges and 20 faces, each cut into a triangular grid.
TEST(Meshes, AGeosphereSharesEveryPointBetweenItsTriangles) {
    for (const int frequency : {1, 2, 6}) {
        const Mesh sphere = Meshes::Geosphere(1, frequency);
        EXPECT_EQ(sphere.indices.size(), 3U * 20 * frequency * frequency);
        // For frequency 6, 12 corners, 30 * 5 points on edges and 20 * 10 inside faces make 362.
        EXPECT_EQ(sphere.vertices.size(), 10U * frequency * frequency + 2) << frequency;
    }
}

TEST(Meshes, FlatShapesFaceTheWayTheySay) {
    for (const auto& [mesh, normal] :
         {std::pair{Meshes::Quad(), Vec3(0, 0, -1)}, {Meshes::Plane(), {0, 1, 0}}, {Meshes::Disc(), {0, 1, 0}}}) {
        EXPECT_EQ(mesh.vertices.front().normal, normal);
        EXPECT_TRUE(NormalsFollowTheFaces(mesh));
    }
}

TEST(Meshes, BrokenOutlinesDoNotHang) {
    // Only two distinct points remain here, so there is no area to fill. The outline below crosses
    // itself and still gets triangles.
    EXPECT_TRUE(Meshes::Extrude({{0, 0}, {1, 1}, {1, 1}}, 1).indices.empty());
    EXPECT_FALSE(Meshes::Extrude({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1).indices.empty());
}

}  // namespace
}  // namespace Daub
