// What lights the world: suns, the soft light from all around, and fog. A camera that no light reaches, and every
// model inside a canvas, is lit from the viewer's upper left instead.
#pragma once

#include "engine/core/run_state.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Daub {

// Shines along its object's +z axis. A camera uses the first two lights that reach any of its layers.
class Light final : public Component {
public:
    // Only the first light makes highlights, and not when it is forced to be per vertex.
    enum class RenderMode { AUTOMATIC, PER_VERTEX };

    Color color;
    // With the default ambient light, a surface that faces up and towards the light shows about its own colour.
    float intensity = 0.36F;
    LayerMask layers = ~LayerMask{0};
    RenderMode renderMode = RenderMode::AUTOMATIC;
};

struct Atmosphere {
    // The ambient light on surfaces that face up and down.
    Color skyColor{0.70F, 0.70F, 0.72F};
    Color groundColor{0.44F, 0.43F, 0.54F};

    // Linear in the distance in front of a perspective camera; orthographic cameras see none.
    bool fog = false;
    Color fogColor;
    float fogStart = 50;
    float fogEnd = 150;

    static Atmosphere& Current() { return RunState<Atmosphere>(); }
};

}  // namespace Daub
