// A disc, a ring or a wedge of either, in plain colour, around the middle of its rectangle. It is sharp at any size and
// draws no pixel outside its shape.
#pragma once

#include "engine/ui/image.h"

namespace Daub {

class ArcImage final : public Image {
public:
    // The outer edge touches the rectangle's sides.
    float innerRadius = 0;
    // Centred on the top.
    float degrees = 360;
    // Multiplies the colour more and more towards the inner edge.
    Color innerTint;

    void BuildMesh(UiMesh& mesh) const override;
};

}  // namespace Daub
