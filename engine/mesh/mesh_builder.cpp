/*
 * Appends parts, triangles and quads to one growing mesh. Each addition notes how many vertices
 * are already there and shifts its own indices by that number, so earlier triangles stay valid.
 * Flat faces get their normal from the order of their corners, and the grid helper joins vertices
 * that its caller has just added.
 */
#include "engine/mesh/mesh_builder.h"

#include "engine/mesh/meshes.h"

namespace Daub {
namespace {

Vec3 UnitOrUp(Vec3 vector) {
    const float length = glm::length(vector);
    // Keeps NaN out of the normals when there is no direction.
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

}  // namespace

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    // Points to the side from which a, b, c run clockwise: (0, 0, 0), (0, 1, 0), (1, 1, 0) give
    // -z.
    return UnitOrUp(glm::cross(b - a, c - a));
}

void AddGridTriangles(Mesh& mesh, uint32_t first, uint32_t rowLength) {
    const auto add = [&mesh](uint32_t a, uint32_t b, uint32_t c) {
        const auto apart = [&mesh](uint32_t i, uint32_t j) {
            // Compares exactly, so points meant to coincide must be computed alike.
            return mesh.vertices[i].position != mesh.vertices[j].position;
        };
        if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    // Runs to the end of the mesh, so call this before adding other vertices. `rowLength` must be
    // above 0 for the loop to advance. Rows of 3 by 3 vertices give up to 8 triangles.
    for (uint32_t row = first; row + rowLength < mesh.vertices.size(); row += rowLength) {
        for (uint32_t i = row; i + 1 < row + rowLength; ++i) {
            add(i, i + rowLength, i + rowLength + 1);
            add(i, i + rowLength + 1, i + 1);
        }
    }
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const MeshPlacement& placement) {
    // A copy, because the part may be this builder's own mesh.
    Mesh placed = placement.faceted ? Meshes::Faceted(part) : part;
    const Quat rotation = FromEuler(placement.rotation);
    const Vec3 scale = placement.scale;
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Normals scale by the inverse of the scale. These products are that inverse times x * y * z,
    // which spares a division by a scale of 0; the sign undoes a negative product. Scale (2, 1, 1)
    // gives (1, 2, 2), and UnitOrUp removes the common factor.
    const Vec3 normalScale = Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (mirrored ? -1.0F : 1.0F);
    // Mirroring turns the triangles inside out; reversing the whole list restores the winding of
    // each.
    if (mirrored) std::reverse(placed.indices.begin(), placed.indices.end());

    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const uint32_t index : placed.indices) mesh.indices.push_back(first + index);
    for (const MeshVertex& vertex : placed.vertices) {
        mesh.vertices.push_back({placement.position + rotation * (vertex.position * scale),
                                 rotation * UnitOrUp(vertex.normal * normalScale), vertex.uv,
                                 vertex.color * placement.color});
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 normal = FaceNormal(a, b, c);
    for (const Vec3 corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner, normal, Vec2(0), color});
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The diagonals give a normal even when two neighbouring corners coincide, and a mean one when
    // the quad is not flat.
    const Vec3 normal = UnitOrUp(glm::cross(c - a, d - b));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{a, normal, {0, 1}, color},
                                               {b, normal, {0, 0}, color},
                                               {c, normal, {1, 0}, color},
                                               {d, normal, {1, 1}, color}});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
    return *this;
}

}  // namespace Daub
