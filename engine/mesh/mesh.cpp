/*
 * Starts the box at the first transformed vertex, since a default Bounds would also take in the
 * origin, and then includes each vertex.
 */
#include "engine/mesh/mesh.h"

namespace Daub {

Bounds Mesh::ComputeBounds(const Mat4& transform) const {
    const Vec3 first = TransformPoint(transform, vertices.empty() ? Vec3(0) : vertices.front().position);
    Bounds bounds{first, first};
    for (const MeshVertex& vertex : vertices) bounds.Include(TransformPoint(transform, vertex.position));
    return bounds;
}

}  // namespace Daub
