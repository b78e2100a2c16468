// The game's one typeface: shapes text, and makes each glyph's distance field when it is first drawn. All measures
// are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Daub {

class Font {
public:
    // The distance that the field's range from 0 to 1 stands for. The outline lies at one half.
    static constexpr float FIELD_RANGE = 0.5F;
    static constexpr float CAP_HEIGHT = 0.7F;

    struct ShapedGlyph {
        uint32_t id = 0;
        // Of the glyph's first character in the text.
        uint32_t byte = 0;
        Vec2 offset{0};
        float advance = 0;
    };
    struct Glyph {
        // Around the pen, the whole field included. Empty for a space.
        Rect area;
        // In texels from the texture's top left.
        Rect region;
    };

    Font();
    ~Font();
    static Font& Current();

    // Replaces `glyphs`. The text is UTF-8; bad bytes and unknown characters become the font's placeholder.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs);
    const Glyph& GlyphOf(uint32_t id);
    const std::shared_ptr<Texture>& GlyphTexture() const { return texture; }

private:
    struct Face;

    Glyph MakeGlyph(uint32_t id);
    Vec2i Reserve(Vec2i size);

    std::unique_ptr<Face> face;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>();
    Vec2i shelfCursor{0};
    int shelfHeight = 0;
};

}  // namespace Daub
