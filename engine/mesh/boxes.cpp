/*
 * Builds flat quads and three kinds of box. The boxes loop over one table of six faces, each given
 * by its right and up directions, and derive the normal and the corners from these, so a face
 * needs no code of its own. The plain and the bevelled box go through a MeshBuilder and get flat
 * normals, while the rounded one lays a grid on each face and bends its borders. Faces share no
 * vertices, which lets each have its own texture coordinates.
 */
#include <array>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub::Meshes {
namespace {

// A face of a box by the directions of its texture's right and top.
struct Face {
    Vec3 right;
    Vec3 up;

    // This order of the factors points outwards in left-handed space: right +x and up +y give -z.
    Vec3 Normal() const { return glm::cross(up, right); }
};

const std::array<Face, 6> FACES{{{{1, 0, 0}, {0, 1, 0}},
                                 {{-1, 0, 0}, {0, 1, 0}},
                                 {{0, 0, 1}, {0, 1, 0}},
                                 {{0, 0, -1}, {0, 1, 0}},
                                 {{1, 0, 0}, {0, 0, 1}},
                                 {{1, 0, 0}, {0, 0, -1}}}};

// For a unit axis this picks one component of the size; abs is needed because half of the face
// directions are negative.
float ExtentAlong(Vec3 size, Vec3 axis) {
    return std::abs(glm::dot(size, axis));
}

// More than half of the shortest side would turn the core inside out.
float LargestRounding(Vec3 size, float wanted) {
    return std::min({wanted, size.x / 2, size.y / 2, size.z / 2});
}

// Where the grid lines of a rounded face lie: close together along both borders, and none in between.
std::vector<float> GridLines(float extent, float radius, int steps) {
    std::vector<float> lines(2 * steps + 2);
    for (int i = 0; i <= steps; ++i) {
        // The tangent makes the normals turn by equal angles over the 45 degrees that each face
        // has of an edge. The lines come out ascending: extent 2, radius 0.5 and 2 steps give -1,
        // -0.707, -0.5, 0.5, 0.707, 1.
        const float line =
            extent / 2 - radius + radius * std::tan(PI / 4 * static_cast<float>(i) / static_cast<float>(steps));
        lines[steps - i] = -line;
        lines[steps + 1 + i] = line;
    }
    return lines;
}

}  // namespace

Mesh Quad(Vec2 size) {
    Mesh mesh;
    for (const Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)}) {
        mesh.vertices.push_back({{(uv.x - 0.5F) * size.x, (0.5F - uv.y) * size.y, 0}, {0, 0, -1}, uv});
    }
    mesh.indices = {0, 2, 3, 0, 3, 1};
    return mesh;
}

Mesh Plane(Vec2 size) {
    Mesh mesh = Quad(size);
    for (MeshVertex& vertex : mesh.vertices) {
        // Swapping two axes mirrors the quad and so reverses its winding: the unchanged indices
        // are now clockwise as seen from above.
        std::swap(vertex.position.y, vertex.position.z);
        vertex.normal = {0, 1, 0};
    }
    return mesh;
}

Mesh Box(Vec3 size) {
    MeshBuilder builder;
    for (const Face& face : FACES) {
        const auto corner = [&](float x, float y) {
            return (face.Normal() + face.right * x + face.up * y) * size * 0.5F;
        };
        builder.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    return builder.Merged();
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    radius = LargestRounding(size, radius);
    // Without a radius there is no direction to normalise below, and 0 steps would divide by zero
    // in GridLines.
    if (radius <= 0 || steps < 1) return Box(size);
    const Vec3 core = size * 0.5F - radius;
    Mesh mesh;
    for (const Face& face : FACES) {
        const Vec2 extent{ExtentAlong(size, face.right), ExtentAlong(size, face.up)};
        const std::vector<float> columns = GridLines(extent.x, radius, steps);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const float y : GridLines(extent.y, radius, steps)) {
            for (const float x : columns) {
                const Vec3 onBox = face.Normal() * size * 0.5F + face.right * x + face.up * y;
                // The nearest point of the inner box. The surface lies `radius` away from it, so
                // the middle of a face stays flat, edges become quarter cylinders and corners
                // parts of a sphere.
                const Vec3 onCore = glm::clamp(onBox, -core, core);
                const Vec3 normal = glm::normalize(onBox - onCore);
                mesh.vertices.push_back({onCore + normal * radius, normal, Vec2(x, -y) / extent + 0.5F});
            }
        }
        // Must follow each face at once, since it joins the rows up to the end of the mesh.
        AddGridTriangles(mesh, first, static_cast<uint32_t>(columns.size()));
    }
    return mesh;
}

Mesh BevelledBox(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5F;
    bevel = LargestRounding(size, bevel);
    const Vec3 core = half - bevel;
    MeshBuilder builder;
    for (const Face& face : FACES) {
        const Vec3 normal = face.Normal();
        // `corner` has 1 or -1 on each axis and picks a corner of the core, which is then pushed
        // out to one face. With size 2 and bevel 0.25, (-1, -1, -1) pushed along -z gives (-0.75,
        // -0.75, -1).
        const auto point = [&](Vec3 corner, Vec3 outward) { return corner * core + outward * bevel; };
        const std::array<Vec3, 4> sides{-face.right, face.up, face.right, -face.up};
        std::array<Vec3, 4> corners;
        // The sides run clockwise from the left, so corner 0 is bottom left and side i lies
        // between corners i and i + 1.
        for (size_t i = 0; i < 4; ++i) corners[i] = normal + sides[i] + sides[(i + 3) % 4];
        builder.AddQuad(point(corners[0], normal), point(corners[1], normal), point(corners[2], normal),
                        point(corners[3], normal));
        for (size_t i = 0; i < 4; ++i) {
            // Two faces share each strip and three each corner: the one whose axis comes first adds it.
            const Vec3 axisOrder{1, 2, 3};
            const auto comesBefore = [&](Vec3 other) {
                return ExtentAlong(axisOrder, normal) < ExtentAlong(axisOrder, other);
            };
            if (!comesBefore(sides[i])) continue;
            const Vec3 from = corners[i];
            const Vec3 to = corners[(i + 1) % 4];
            builder.AddQuad(point(from, normal), point(from, sides[i]), point(to, sides[i]), point(to, normal));
            const Vec3 nextSide = sides[(i + 1) % 4];
            // Only the x faces come before both neighbours, so their 2 * 4 corners yield the 8
            // triangles.
            if (comesBefore(nextSide)) builder.AddTriangle(point(to, normal), point(to, sides[i]), point(to, nextSide));
        }
    }
    return builder.Merged();
}

}  // namespace Daub::Meshes
