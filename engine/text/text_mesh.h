// Turns laid-out text into distance-field quads: the shadow, then the outline, then the letters.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui_mesh.h"

namespace Daub {

// All measures are in ems. Weight, outline and blur together may reach about 0.2.
struct TextEffects {
    // How far the letters are thickened on each side.
    float weight = 0.018F;
    float outlineWidth = 0;
    Color outlineColor = Colors::BLACK;
    // The shadow has the outline's shape.
    Color shadowColor = Colors::CLEAR;
    Vec2 shadowOffset{0, -0.07F};
    float shadowBlur = 0;
};

// `origin` is the lower left of the layout's box. The colour's alpha also fades the outline and the shadow.
void AppendText(UiMesh& mesh, const TextLayout& layout, Vec2 origin, Color color, const TextEffects& effects);

// What the letters cover as they are drawn, outline and shadow included, from the lower left of the layout's box. That
// may reach past their advances, as a letter of a fallback face or a thick outline does. Nothing for a text that draws
// nothing, such as spaces.
std::optional<Rect> InkOf(const TextLayout::Glyph& glyph, const TextEffects& effects);
std::optional<Rect> InkOf(const TextLayout& layout, const TextEffects& effects);

}  // namespace Daub
