// Beside a root canvas: sizes its units so that a layout made for the reference resolution fits any screen. Without
// one, a canvas unit is a pixel.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Daub {

class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{576, 1280};
    // 0 keeps the reference width, 1 the reference height.
    float match = 1;

    float PixelsPerUnit(Vec2 screenSize) const {
        const Vec2 ratio = screenSize / referenceResolution;
        return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    }
};

}  // namespace Daub
