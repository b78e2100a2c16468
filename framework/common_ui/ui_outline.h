// Draws the outline of its rectangle, with rounded corners, as a strip along which a texture may run.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Daub {

class UiOutline final : public Graphic {
public:
    enum class Type { OUTER, INNER };

    Type outlineType = Type::OUTER;
    // Plain colour when null.
    std::shared_ptr<const Texture> texture;
    float outlineWidth = 100;
    float cornerRadius = 50;
    int cornerSegments = 1;
    // Where across the strip the texture's length is measured: 0 on the rectangle's border, 1 on the far edge.
    float mappingBias = 0.5F;
    bool fillCenter = false;

    void BuildMesh(UiMesh& mesh) const override;

private:
    void AddVertices(UiMesh& mesh) const;
    void AddTriangles(UiMesh& mesh) const;
};

}  // namespace Daub
