/*
 * Turns text into glyphs with pens in a box whose y axis points up. Get calls LayOut only when the
 * text, format or box differs from the last call; LayOut then shapes the text once, breaks it into
 * lines again for each scale it tries, and places the result. Letters stay at full size until
 * Place applies the final scale. The Typesetter's lists are working space that each layout
 * overwrites.
 */
#include "engine/text/text_layout.h"

#include <charconv>
#include <optional>

#include "engine/core/run_state.h"
#include "engine/text/font.h"

namespace Daub {
namespace {

constexpr std::string_view SIZE_TAG = "<size=";
constexpr std::string_view SIZE_END_TAG = "</size>";
constexpr float SHRINK_STEP = 0.96F;
// Keeps rounding from breaking a line in a box that was sized to it.
constexpr float FIT_TOLERANCE = 0.01F;

// `length` counts the whole tag with its closing bracket, and `size` is already absolute.
struct SizeTag {
    size_t length = 0;
    float size = 0;
};

std::optional<SizeTag> ParseSizeTag(std::string_view text, float baseSize) {
    if (!text.starts_with(SIZE_TAG)) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data() + SIZE_TAG.size(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the check for a finite value. A tag refused
    // here stays in the text as ordinary characters.
    if (error != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
    const size_t length = end - text.data();
    // At a base size of 24, "<size=80%>" gives a length of 8 + 2 = 10 and a size of 19.2. The
    // percentage is of the base size, even inside another tag.
    if (text.substr(length).starts_with("%>")) return SizeTag{length + 2, baseSize * value / 100};
    if (text.substr(length).starts_with(">")) return SizeTag{length + 1, value};
    return std::nullopt;
}

// Keeps its lists between texts, so that a counter that changes allocates nothing.
class Typesetter {
public:
    void LayOut(std::string_view text, const TextFormat& textFormat, Vec2 box, TextLayout& layout) {
        format = textFormat;
        ShapeAll(text);
        // A minimum of 12 for a size of 24 gives 0.5. Without a minimum it is 1, and the loop
        // below does not run.
        const float smallest = format.minFontSize > 0 ? format.minFontSize / format.fontSize : 1;
        float scale = 1;
        Vec2 size = BreakLines(box.x);
        while (scale > smallest && std::max(size.x - box.x, size.y - box.y) > FIT_TOLERANCE) {
            scale = std::max(scale * SHRINK_STEP, smallest);
            // The letters are not scaled, so the box is widened instead: at scale 0.5, a box 100
            // wide breaks lines at 200.
            size = BreakLines(box.x / scale) * scale;
        }
        // Has to be set before Place, which reads it to align the text.
        layout.size = size;
        layout.lineCount = static_cast<int>(lines.size());
        Place(box, scale, layout);
    }

private:
    // Until Place runs, the glyph's pen holds only its offset. `character` is the first byte of
    // its character, enough to recognise a space or a line break.
    struct Letter {
        TextLayout::Glyph glyph;
        char character = 0;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    void ShapeAll(std::string_view text) {
        letters.clear();
        // A stack of open sizes. The base size at the bottom is not popped, so a stray end tag is
        // dropped without effect.
        sizes.assign(1, format.fontSize);
        size_t runStart = 0;
        for (size_t at = text.find('<'); format.richText && at != std::string_view::npos; at = text.find('<', at + 1)) {
            const std::optional<SizeTag> opening = ParseSizeTag(text.substr(at), format.fontSize);
            if (!opening && !text.substr(at).starts_with(SIZE_END_TAG)) continue;
            // The text before the tag is shaped first, while its own size is still on top of the
            // stack.
            ShapeRun(text, runStart, at);
            runStart = at + (opening ? opening->length : SIZE_END_TAG.size());
            if (opening) {
                sizes.push_back(opening->size);
            } else if (sizes.size() > 1) {
                sizes.pop_back();
            }
        }
        ShapeRun(text, runStart, text.size());
    }

    void ShapeRun(std::string_view text, size_t begin, size_t end) {
        if (begin == end) return;
        Font::Current().Shape(text.substr(begin, end - begin), shaped);
        const float size = sizes.back();
        for (const Font::ShapedGlyph& glyph : shaped) {
            // Shape counted from the start of the run; adding `begin` counts from the start of the
            // whole text, tags included.
            const uint32_t byte = begin + glyph.byte;
            const float advance = (glyph.advance + format.letterSpacing) * size;
            letters.push_back({{glyph.id, byte, glyph.offset * size, size, advance}, text[byte]});
        }
    }

    // At the last space that fits, or inside a word that is longer than a line.
    size_t LineEnd(size_t begin, float maxWidth) const {
        size_t lastSpace = begin;
        float width = 0;
        for (size_t i = begin; i < letters.size(); ++i) {
            if (letters[i].character == '\n') return i;
            if (letters[i].character == ' ') lastSpace = i;
            width += letters[i].glyph.advance;
            // With letters 10 wide and a limit of 50, "abc defg" overflows at "e" and breaks at
            // the space. Requiring i > begin puts at least one letter on a line, so BreakLines
            // moves on however narrow the box.
            if (format.wrap && i > begin && width > maxWidth + FIT_TOLERANCE) return lastSpace > begin ? lastSpace : i;
        }
        return letters.size();
    }

    // Answers the size of the whole text.
    Vec2 BreakLines(float maxWidth) {
        lines.clear();
        Vec2 size(0);
        for (size_t begin = 0; begin < letters.size();) {
            // Starting from the first letter's size gives a height even to an empty line, which
            // holds only its line break.
            Line line{begin, LineEnd(begin, maxWidth), 0, letters[begin].glyph.size};
            for (size_t i = line.begin; i < line.end; ++i) {
                line.width += letters[i].glyph.advance;
                line.fontSize = std::max(line.fontSize, letters[i].glyph.size);
            }
            size = {std::max(size.x, line.width), size.y + line.fontSize * format.lineHeight};
            lines.push_back(line);
            const char next = line.end < letters.size() ? letters[line.end].character : '\0';
            // Skips the one space or line break that ended the line; a break inside a word skips
            // nothing.
            begin = line.end + (next == '\n' || next == ' ' ? 1 : 0);
        }
        return size;
    }

    void Place(Vec2 box, float scale, TextLayout& layout) const {
        layout.glyphs.clear();
        float top = (box.y - layout.size.y) * format.alignment.y + layout.size.y;
        for (const Line& line : lines) {
            // Capitals and digits sit in the middle of their line, which is what looks centred on a button.
            const float fontSize = line.fontSize * scale;
            // Each advance carries its letter spacing behind the letter, so half of one is moved
            // to the front. At size 24 the baseline lies 24 * (1.2 + 0.7) / 2 = 22.8 below the
            // line's top, which leaves 6 above and 6 below capitals 16.8 high.
            Vec2 pen((box.x - line.width * scale) * format.alignment.x + fontSize * format.letterSpacing / 2,
                     top - fontSize * (format.lineHeight + Font::CAP_HEIGHT) / 2);
            for (size_t i = line.begin; i < line.end; ++i) {
                const TextLayout::Glyph& glyph = letters[i].glyph;
                layout.glyphs.push_back(
                    {glyph.id, glyph.byte, pen + glyph.pen * scale, glyph.size * scale, glyph.advance * scale});
                pen.x += glyph.advance * scale;
            }
            top -= fontSize * format.lineHeight;
        }
    }

    TextFormat format;
    std::vector<float> sizes;
    std::vector<Font::ShapedGlyph> shaped;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}  // namespace

// The reference is to the cache's own layout, which the next call may overwrite.
const TextLayout& TextLayoutCache::Get(std::string_view text, const TextFormat& format, Vec2 box) {
    if (box != lastBox || format != lastFormat || text != lastText) {
        RunState<Typesetter>().LayOut(text, format, box, layout);
        lastText = text;
        lastFormat = format;
        lastBox = box;
    }
    return layout;
}

}  // namespace Daub
