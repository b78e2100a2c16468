// How a surface looks. Materials are shared, so that changing one changes every object that is drawn with it.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Daub {

// An opaque surface ignores alpha. The other two are drawn after it, from back to front, and hide nothing.
enum class Blend { OPAQUE, TRANSPARENT, ADDITIVE };

struct Material : Tracked {
    // Multiplies the vertex colours and the texture.
    Color color;
    std::shared_ptr<const Texture> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    bool lit = true;
    // The strength of the highlight, from 0 to 1, and how tight it is.
    float gloss = 0;
    float shininess = 40;
    // How much the surface brightens where it turns away from the viewer, from 0 to 1.
    float rim = 0;
    // Added to the shaded colour.
    Color emission = Colors::BLACK;

    Blend blend = Blend::OPAQUE;
    bool doubleSided = false;
    bool fogged = true;
};

namespace Materials {

// Matt, and the cheapest lit surface to draw.
std::shared_ptr<Material> Lit(Color color = {}, std::shared_ptr<const Texture> texture = nullptr);
// Shiny plastic, with a highlight and a rim.
std::shared_ptr<Material> Glossy(Color color = {}, std::shared_ptr<const Texture> texture = nullptr);
std::shared_ptr<Material> Unlit(Color color = {}, std::shared_ptr<const Texture> texture = nullptr,
                                Blend blend = Blend::OPAQUE);

}  // namespace Materials
}  // namespace Daub
