// Breaks a text into lines and places its glyphs in a box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Daub {

struct TextFormat {
    float fontSize = 24;
    // When above zero, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    // The point of the box that the text keeps to, as an anchor: (0, 1) is the top left.
    Vec2 alignment{0.5F};
    bool wrap = false;
    // Whether <size=46> or <size=80%> ... </size> are tags. Off for any text that comes from outside.
    bool richText = true;
    // In ems.
    float lineHeight = 1.2F;
    float letterSpacing = 0.02F;

    bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
    struct Glyph {
        uint32_t id = 0;
        // Where its character begins in the text.
        uint32_t byte = 0;
        // On the baseline, from the box's lower left.
        Vec2 pen{0};
        float size = 0;
        float advance = 0;
    };

    std::vector<Glyph> glyphs;
    Vec2 size{0};
    int lineCount = 0;
};

// Lays a text out again only when something about it has changed.
class TextLayoutCache {
public:
    const TextLayout& Get(std::string_view text, const TextFormat& format, Vec2 box);

private:
    std::string lastText;
    TextFormat lastFormat;
    Vec2 lastBox{-1};
    TextLayout layout;
};

}  // namespace Daub
