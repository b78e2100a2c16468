/*
 * Turns a text style into a node with a text component. Label looks the style up in a table and
 * applies it in a step, and the other builders call Label and then add a step that overrides some
 * of what it set. Their steps must therefore stay after Label's.
 */
#include "game/scenes/kit/labels.h"

#include <array>

#include "game/scenes/kit/theme.h"

namespace Daub {
namespace {

// Fits the narrowest canvas, 576 units, with 48 to spare on either side.
constexpr float DEFAULT_WIDTH = 480;
// Leaves room for a size tag or a later change of size.
constexpr float HEIGHT_IN_EMS = 1.5F;
// Room for four lines of BODY: 24 units at a line height of 1.3 make 31.2 a line.
constexpr float PARAGRAPH_HEIGHT = 128;

// An outline of 0, as in the rows that leave it out, marks a style for paper.
struct Look {
    float size = 0;
    Color color;
    float weight = 0;
    float outline = 0;
};

// In the order of TextStyle.
constexpr std::array<Look, 8> LOOKS{{
    {64, Colors::WHITE, 0.03F, 0.075F},
    {40, Colors::WHITE, 0.028F, 0.085F},
    {30, Colors::WHITE, 0.028F, 0.09F},
    {24, Colors::WHITE, 0.026F, 0.1F},
    {20, Colors::WHITE, 0.024F, 0.105F},
    {30, Theme::INK, 0.022F},
    {24, Theme::INK, 0.01F},
    {20, Theme::SOFT_INK, 0.012F},
}};

void Apply(const Look& look, Text& label) {
    label.fontSize = look.size;
    label.minFontSize = Theme::MIN_FONT_SIZE;
    label.color = look.color;
    label.weight = look.weight;
    // Styles for paper keep the component's own letter spacing, outline and shadow.
    if (look.outline == 0) return;
    label.letterSpacing = 0.045F;
    label.outlineWidth = look.outline;
    label.outlineColor = Theme::INK;
    label.shadowColor = Theme::INK;
}

}  // namespace

Node Label(std::string name, std::string text, TextStyle style) {
    // A style without a row in the table makes at() throw. The size also sets the height: BANNER,
    // at 64, gets a rectangle 96 high.
    const Look look = LOOKS.at(static_cast<size_t>(style));
    return Node(std::move(name))
        .Size({DEFAULT_WIDTH, look.size * HEIGHT_IN_EMS})
        .Set<Text>([look, text = std::move(text)](Text& label) {
            Apply(look, label);
            label.text = text;
        });
}

Node Label(std::string name, TextStyle style) {
    return Label(std::move(name), "", style);
}

Node Paragraph(std::string name, std::string text, TextStyle style) {
    return Label(std::move(name), std::move(text), style)
        .Size({DEFAULT_WIDTH, PARAGRAPH_HEIGHT})
        .Set<Text>([](Text& label) {
            label.wrap = true;
            label.lineHeight = 1.3F;
        });
}

Node InlineLabel(std::string name, std::string text, TextStyle style) {
    return Label(std::move(name), std::move(text), style).Set<Text>([](Text& label) {
        // The width follows the text in place of the default 480, so there is no need to shrink,
        // and the next line turns that off.
        label.fitWidth = true;
        label.minFontSize = 0;
    });
}

}  // namespace Daub
