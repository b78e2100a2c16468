// The game's typeface, and the faces of the machine's that stand in for it where it lacks a character: shapes text,
// and makes each glyph's distance field when it is first drawn. All measures are in ems of the game's typeface.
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
        // Names the face and the glyph within it.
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

    // Replaces `glyphs`. The text is UTF-8. Each run of characters that the game's typeface lacks is shaped in a face
    // that has them, which is opened when it is first needed. Bad bytes, and characters that no face has, become the
    // placeholder.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs);
    // Whether every character of the UTF-8 text can be drawn as it is meant to be: some face has it, and it is not of a
    // script written from right to left, which lines of text here cannot follow.
    bool CanDraw(std::string_view text);
    const Glyph& GlyphOf(uint32_t id);
    const std::shared_ptr<Texture>& GlyphTexture() const { return texture; }

    // 0 is the game's typeface.
    static uint32_t FaceOf(uint32_t id);
    static bool IsPlaceholder(uint32_t id);

private:
    struct Face;
    struct Faces;

    bool Has(uint32_t face, uint32_t character) const;
    // The face to draw a character in, given the face of the one before it. 0 where no face has it.
    uint32_t FaceFor(uint32_t character, uint32_t previous);
    uint32_t StandInFor(uint32_t character);
    void ShapeRun(uint32_t face, std::vector<ShapedGlyph>& glyphs);
    Glyph MakeGlyph(uint32_t id);
    Vec2i Reserve(Vec2i size);

    std::unique_ptr<Faces> faces;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>();
    Vec2i shelfCursor{0};
    int shelfHeight = 0;
};

}  // namespace Daub
