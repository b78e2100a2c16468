/*
 * Finds a mesh renderer on its object and writes one palette colour, shifted in saturation and
 * value, into the renderer's material.
 */
#include "framework/core/palettes/colored_element.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Daub {

void ColoredElement::DetermineType() {
    if (type != Type::NONE || !Object().TryGet<MeshRenderer>()) return;
    // Must come before SetColor, which ignores any type but MESH.
    type = Type::MESH;
    SetColor();
}

void ColoredElement::SetColor() const {
    if (type != Type::MESH || materialIndex != 0) return;
    if (const auto& material = Object().Get<MeshRenderer>().material) material->color = GetFinalColor();
}

Color ColoredElement::GetFinalColor() const {
    // Without a configuration the colour is white too, and the offsets still apply: a value offset
    // of -0.25 gives a grey of 0.75.
    const ColorPalette* source = config ? FindByName(config->palettes, palette) : nullptr;
    const Color* base = source ? source->At(colorIndex) : nullptr;
    return ColorPaletteMaterial::GetFinalColor(base ? *base : Colors::WHITE, saturationOffset, valueOffset);
}

}  // namespace Daub
