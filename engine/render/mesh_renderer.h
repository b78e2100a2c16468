// Shows a mesh with a material: `Node("Ball").With<MeshRenderer>(sphere, material)`.
#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Daub {

class MeshRenderer final : public Drawable {
public:
    // Both are shared with whoever else holds them. Nothing is drawn while either is null.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> sharedMesh, std::shared_ptr<Material> sharedMaterial)
        : mesh(std::move(sharedMesh)), material(std::move(sharedMaterial)) {}

    // Replaces the shared material by a copy for this renderer alone, unless that has been done.
    const std::shared_ptr<Material>& OwnMaterial();
    // Exact; a point at the object's position when there is no mesh.
    Bounds WorldBounds() const;

    void Draw(DrawSink& sink) const override;
    std::optional<BoundingSphere> Extent() const override;

private:
    // The sphere around the mesh, as of that revision.
    mutable Ref<const Mesh> measuredMesh;
    mutable int measuredRevision = 0;
    mutable BoundingSphere meshExtent;
    // A copy of this component finds another owner here, and so makes a material of its own.
    Ref<Component> materialOwner;
    Ref<Material> ownMaterial;
};

}  // namespace Daub
