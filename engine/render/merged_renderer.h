// Draws one mesh in the place of everything below its object, which the renderer then does not look at. For many small
// parts that stand still.
#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Daub {

class MergedRenderer final : public Drawable {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    // From the mesh to the world.
    Mat4 transform{1};

    void Draw(DrawSink& sink) const override {
        if (mesh && material) sink.AddMesh(*mesh, *material, transform);
    }
};

}  // namespace Daub
