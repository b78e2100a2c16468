#include "engine/text/text_mesh.h"

#include <array>

#include "engine/text/font.h"

namespace Daub {
namespace {

struct Pass {
    Color color;
    float grow = 0;
    Vec2 offset{0};
    float blur = 0;
};

// In the order they are drawn: the shadow, the outline and the letters.
std::array<Pass, 3> PassesOf(const TextEffects& effects, Color color, Color fade) {
    const float outer = effects.weight + effects.outlineWidth;
    return {{
        {effects.shadowColor * fade, outer, effects.shadowOffset, effects.shadowBlur},
        {effects.outlineWidth > 0 ? effects.outlineColor * fade : Colors::CLEAR, outer},
        {color, effects.weight},
    }};
}

// How much of the field's margin, in ems, is left out of what a pass draws of a glyph: all but what its edge, its blur
// and the softness of its edge reach.
float TrimOf(const Pass& pass, float softness) {
    return std::max(Font::FIELD_RANGE / 2 - pass.grow - pass.blur - softness, 0.0F);
}

// From the lower left of the layout's box.
Rect Covered(const Font::Glyph& glyph, const TextLayout::Glyph& placed, const Pass& pass, float trim) {
    return {placed.pen + (glyph.area.min + trim + pass.offset) * placed.size,
            (glyph.area.size - 2 * trim) * placed.size};
}

void AppendPass(UiMesh& mesh, const TextLayout& layout, Vec2 origin, const Pass& pass) {
    if (pass.color.a <= 0) return;
    Font& font = Font::Current();
    for (const TextLayout::Glyph& placed : layout.glyphs) {
        const Font::Glyph& glyph = font.GlyphOf(placed.id);
        if (glyph.area.size.x <= 0) continue;
        // Most of the field's margin stays clear, and is cut off so as not to be drawn.
        const float pixel = 1 / (mesh.pixelsPerUnit * placed.size);
        const float trim = TrimOf(pass, pixel);
        const Rect area = Covered(glyph, placed, pass, trim);
        const Vec2 texelTrim = glyph.region.size * trim / glyph.area.size;
        const Rect region{glyph.region.min + texelTrim, glyph.region.size - 2.0F * texelTrim};
        const Vec2 textureSize(mesh.texture->size);
        mesh.AddQuad({origin + area.min, area.size},
                     {Vec2(region.min.x, region.Max().y) / textureSize, region.size * Vec2(1, -1) / textureSize},
                     pass.color);
        for (auto vertex = mesh.vertices.end() - 4; vertex != mesh.vertices.end(); ++vertex) {
            vertex->mode = FlatVertex::Mode::DISTANCE_FIELD;
            vertex->edge = 0.5F - pass.grow / Font::FIELD_RANGE;
            vertex->softness = (pass.blur + pixel) / Font::FIELD_RANGE;
        }
    }
}

}  // namespace

void AppendText(UiMesh& mesh, const TextLayout& layout, Vec2 origin, Color color, const TextEffects& effects) {
    mesh.texture = Font::Current().GlyphTexture().get();
    for (const Pass& pass : PassesOf(effects, color, mesh.Underlay(Colors::WHITE, color.a))) {
        AppendPass(mesh, layout, origin, pass);
    }
}

std::optional<Rect> InkOf(const TextLayout::Glyph& glyph, const TextEffects& effects) {
    const Font::Glyph& shape = Font::Current().GlyphOf(glyph.id);
    if (shape.area.size.x <= 0) return std::nullopt;
    std::optional<Rect> ink;
    for (const Pass& pass : PassesOf(effects, Colors::WHITE, Colors::WHITE)) {
        if (pass.color.a <= 0) continue;
        const Rect area = Covered(shape, glyph, pass, TrimOf(pass, 0));
        ink = ink ? Union(*ink, area) : area;
    }
    return ink;
}

std::optional<Rect> InkOf(const TextLayout& layout, const TextEffects& effects) {
    std::optional<Rect> ink;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const std::optional<Rect> area = InkOf(glyph, effects);
        if (area) ink = ink ? Union(*ink, *area) : *area;
    }
    return ink;
}

}  // namespace Daub
