// A line through points in the world, as a band that faces the camera.
#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace Daub {

class LineRenderer final : public Ribbon {
public:
    // In world space.
    std::vector<Vec3> points;

    void Draw(DrawSink& sink) const override;
};

}  // namespace Daub
