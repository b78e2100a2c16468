// Merges placed and coloured parts into one mesh, so that a whole model is one object with one material:
//
//     MeshBuilder()
//         .Add(Meshes::Cylinder(0.1F, 0.4F, 6), {.position = {0, 0.2F, 0}, .color = BARK})
//         .Add(Meshes::Icosphere(0.4F), {.position = {0, 0.7F, 0}, .color = LEAVES, .faceted = true})
//         .Build();
#pragma once

#include "engine/mesh/mesh.h"

namespace Daub {

struct MeshPlacement {
    Vec3 position{0};
    // Euler angles.
    Vec3 rotation{0};
    // A negative scale mirrors the part.
    Vec3 scale{1};
    // Multiplies the part's own colours.
    Color color;
    bool faceted = false;
};

class MeshBuilder {
public:
    MeshBuilder& Add(const Mesh& part, const MeshPlacement& placement = {});
    // Flat faces, with their corners clockwise as seen from the front. A quad's first corner is its bottom left.
    MeshBuilder& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = {});
    MeshBuilder& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});

    // What has been added so far, as a part for another builder.
    const Mesh& Merged() const { return mesh; }
    std::shared_ptr<Mesh> Build() const { return Share(mesh); }

private:
    Mesh mesh;
};

// Of unit length; up for a triangle without area.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c);
// Joins the vertices from `first` on, which lie in rows from bottom left to top right. Leaves out triangles without
// area, such as those at a pole.
void AddGridTriangles(Mesh& mesh, uint32_t first, uint32_t rowLength);

}  // namespace Daub
