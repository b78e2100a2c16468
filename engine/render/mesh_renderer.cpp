/*
 * Draws one mesh at its object's place and tells how much room it takes, as a box worked out on
 * each call or as a sphere. The sphere is measured in the mesh's own space and kept until the mesh
 * or its revision changes; each call only moves and scales it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace Daub {

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    // A material assigned since the last call no longer matches ownMaterial, so it too is copied
    // and its other holders see no change.
    if (!material || materialOwner.Get() != this || ownMaterial.Get() != material.get()) {
        material = material ? std::make_shared<Material>(*material) : Materials::Lit();
        materialOwner = this;
        ownMaterial = material.get();
    }
    return material;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->ComputeBounds(Object().WorldMatrix()) : Bounds{Object().Position(), Object().Position()};
}

std::optional<BoundingSphere> MeshRenderer::Extent() const {
    if (!mesh) return BoundingSphere{Object().Position()};
    if (measuredMesh.Get() != mesh.get() || measuredRevision != mesh->revision) {
        measuredMesh = mesh.get();
        measuredRevision = mesh->revision;
        meshExtent = {mesh->ComputeBounds().Center()};
        for (const MeshVertex& vertex : mesh->vertices) {
            meshExtent.radius = std::max(meshExtent.radius, glm::distance(vertex.position, meshExtent.center));
        }
    }
    const Mat4& transform = Object().WorldMatrix();
    // The largest scale keeps the whole mesh inside the sphere when the axes are scaled unevenly,
    // though the sphere may then be larger than needed.
    return BoundingSphere{TransformPoint(transform, meshExtent.center), meshExtent.radius * LargestScale(transform)};
}

void MeshRenderer::Draw(DrawSink& sink) const {
    if (mesh && material) sink.AddMesh(*mesh, *material, Object().WorldMatrix());
}

}  // namespace Daub
