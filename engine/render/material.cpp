/*
 * Makes ready-set materials, with Lit as the base that the others adjust. Each call creates a new
 * material, so changing one does not touch those from other calls; a texture passed in is shared.
 */
#include "engine/render/material.h"

namespace Daub::Materials {
namespace {

constexpr float PLASTIC_GLOSS = 0.6F;
constexpr float PLASTIC_RIM = 0.25F;

}  // namespace

std::shared_ptr<Material> Lit(Color color, std::shared_ptr<const Texture> texture) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

std::shared_ptr<Material> Glossy(Color color, std::shared_ptr<const Texture> texture) {
    auto material = Lit(color, std::move(texture));
    // The shininess keeps its default; only the strengths change.
    material->gloss = PLASTIC_GLOSS;
    material->rim = PLASTIC_RIM;
    return material;
}

std::shared_ptr<Material> Unlit(Color color, std::shared_ptr<const Texture> texture, Blend blend) {
    auto material = Lit(color, std::move(texture));
    material->lit = false;
    material->blend = blend;
    return material;
}

}  // namespace Daub::Materials
