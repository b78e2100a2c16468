// The base of lines and trails: a band through points that faces the camera.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Daub {

// Width and colour run evenly from one end of a band to the other. Widths are in world units.
class Ribbon : public Drawable {
public:
    float startWidth = 0.1F;
    float endWidth = 0.1F;
    Color startColor;
    Color endColor;
    bool additive = false;

protected:
    // `along` runs from 0 at the start to 1 at the end.
    struct Knot {
        Vec3 position;
        float along;
    };

    // Kept between frames only for its memory.
    mutable std::vector<Knot> knots;

    void DrawKnots(DrawSink& sink) const;
};

}  // namespace Daub
