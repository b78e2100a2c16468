#include "engine/text/text_mesh.h"

#include "engine/text/font.h"

namespace Daub {
namespace {

struct Pass {
    Color color;
    float grow = 0;
    Vec2 offset{0};
    float blur = 0;
};

void AppendPass(UiMesh& mesh, const TextLayout& layout, Vec2 origin, const Pass& pass) {
    if (pass.color.a <= 0) return;
    Font& font = Font::Current();
    for (const TextLayout::Glyph& placed : layout.glyphs) {
        const Font::Glyph& glyph = font.GlyphOf(placed.id);
        if (glyph.area.size.x <= 0) continue;
        // Most of the field's margin stays clear, and is cut off so as not to be drawn.
        const float pixel = 1 / (mesh.pixelsPerUnit * placed.size);
        const float trim = std::max(Font::FIELD_RANGE / 2 - pass.grow - pass.blur - pixel, 0.0F);
        const Rect area{glyph.area.min + trim, glyph.area.size - 2 * trim};
        const Vec2 texelTrim = glyph.region.size * trim / glyph.area.size;
        const Rect region{glyph.region.min + texelTrim, glyph.region.size - 2.0F * texelTrim};
        const Vec2 textureSize(mesh.texture->size);
        mesh.AddQuad({origin + placed.pen + (area.min + pass.offset) * placed.size, area.size * placed.size},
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
    const Color fade = mesh.Underlay(Colors::WHITE, color.a);
    const float outer = effects.weight + effects.outlineWidth;
    AppendPass(mesh, layout, origin, {effects.shadowColor * fade, outer, effects.shadowOffset, effects.shadowBlur});
    if (effects.outlineWidth > 0) AppendPass(mesh, layout, origin, {effects.outlineColor * fade, outer});
    AppendPass(mesh, layout, origin, {color, effects.weight});
}

}  // namespace Daub
