/*
 * Derives meshes with other normals or colours and leaves the given mesh as it was. What belongs
 * to a whole triangle needs vertices that no other triangle uses, so most of these functions first
 * split the mesh into three vertices for each triangle, in the old order. Smoothed builds on
 * Faceted: it collects the flat normals at each corner, then blends them. Painted alone keeps
 * shared vertices shared.
 */
#include <array>
#include <map>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub::Meshes {
namespace {

// Vertices closer than this count as one corner.
constexpr float WELD_DISTANCE = 1e-4F;

// Every three vertices of the result are one triangle.
Mesh Unshared(const Mesh& mesh) {
    Mesh result;
    for (const uint32_t index : mesh.indices) {
        result.indices.push_back(static_cast<uint32_t>(result.vertices.size()));
        result.vertices.push_back(mesh.vertices[index]);
    }
    return result;
}

std::array<long, 3> CornerKey(Vec3 position) {
    // Points that round to the same multiple share a key: 0.5 and 0.50002 both give 5000.
    position /= WELD_DISTANCE;
    return {std::lround(position.x), std::lround(position.y), std::lround(position.z)};
}

}  // namespace

Mesh Faceted(const Mesh& mesh) {
    Mesh result = Unshared(mesh);
    for (size_t i = 0; i + 2 < result.vertices.size(); i += 3) {
        MeshVertex* corners = &result.vertices[i];
        const Vec3 normal = FaceNormal(corners[0].position, corners[1].position, corners[2].position);
        corners[0].normal = corners[1].normal = corners[2].normal = normal;
    }
    return result;
}

Mesh Smoothed(const Mesh& mesh, float creaseDegrees) {
    Mesh result = Faceted(mesh);
    std::map<std::array<long, 3>, std::vector<Vec3>> normalsAtCorner;
    for (const MeshVertex& vertex : result.vertices) {
        // The triangles of one flat face count once.
        std::vector<Vec3>& normals = normalsAtCorner[CornerKey(vertex.position)];
        // Otherwise a cube's face would weigh double at the corners that its diagonal touches, and
        // the blend would lean towards it.
        const auto isSame = [&vertex](Vec3 normal) { return glm::distance(normal, vertex.normal) < WELD_DISTANCE; };
        if (std::none_of(normals.begin(), normals.end(), isSame)) normals.push_back(vertex.normal);
    }
    // A smaller angle has a larger cosine. At 60 degrees the limit is 0.5, so the faces of a cube,
    // with a dot product of 0, keep their sharp edges.
    const float leastAlignment = std::cos(Radians(creaseDegrees));
    for (MeshVertex& vertex : result.vertices) {
        Vec3 sum{0};
        // Reads the stored face normals, not the vertices, so the result does not depend on the
        // order in which vertices are overwritten.
        for (const Vec3 normal : normalsAtCorner[CornerKey(vertex.position)]) {
            if (glm::dot(normal, vertex.normal) >= leastAlignment) sum += normal;
        }
        // Opposite normals can cancel out; the vertex then keeps that of its face.
        if (glm::length(sum) > WELD_DISTANCE) vertex.normal = glm::normalize(sum);
    }
    return result;
}

Mesh Painted(Mesh mesh, const std::function<Color(Vec3)>& colorAt) {
    for (MeshVertex& vertex : mesh.vertices) vertex.color = colorAt(vertex.position);
    return mesh;
}

Mesh PaintedByFace(const Mesh& mesh, const std::function<Color(Vec3)>& colorAt) {
    Mesh result = Unshared(mesh);
    for (size_t i = 0; i + 2 < result.vertices.size(); i += 3) {
        MeshVertex* corners = &result.vertices[i];
        const Color color = colorAt((corners[0].position + corners[1].position + corners[2].position) / 3.0F);
        corners[0].color = corners[1].color = corners[2].color = color;
    }
    return result;
}

}  // namespace Daub::Meshes
