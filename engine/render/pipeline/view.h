// All that is the same for everything in one pass: where it is seen from, and its light and fog.
#pragma once

#include <array>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace Daub {

struct View {
    // In the order of the mesh shader's array. Directions point towards the light.
    struct Lighting {
        struct Sun {
            Vec3 direction{0, 1, 0};
            Vec3 color{0};
        };

        Vec3 skyDirection{0, 1, 0};
        Vec3 skyColor{1};
        Vec3 groundColor{1};
        std::array<Sun, 2> suns;
    };

    Mat4 viewProjection{1};
    Quat rotation = NO_ROTATION;
    // A point, or with w = 0 the direction towards the viewer.
    Vec4 eye{0, 0, -1, 0};
    Lighting lighting;
    bool highlights = true;
    // Whether the camera's near and far planes apply.
    bool limitsDepth = false;
    // Null without fog.
    const Atmosphere* fog = nullptr;

    static View OfWorld(const Camera& camera, std::span<const Light* const> lights);
    // For the 3D objects of an overlay. Without a camera, the world's units are pixels.
    static View OfOverlay(const Camera* camera);
};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace Daub
