// Draws a whole texture, or a part or a tiling of it, over its rectangle.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Daub {

class RawImage final : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    // In repeats of the texture, from its lower left.
    Rect uvRect{{0, 0}, {1, 1}};

    void BuildMesh(UiMesh& mesh) const override {
        mesh.texture = texture.get();
        mesh.AddQuad(LocalRect(), {{uvRect.min.x, 1 - uvRect.min.y}, {uvRect.size.x, -uvRect.size.y}}, color);
    }
};

}  // namespace Daub
