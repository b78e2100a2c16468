/*
 * Checks how text is laid out, which faces supply its glyphs, and how a distance field is
 * computed. The layout tests hand a string, a format and a box to the fixture and read back glyph
 * sizes, line counts or the overall extent. The font tests go straight to the shared current Font,
 * and the last test needs neither: it measures a plain square.
 */
#include "engine/text/text_layout.h"

#include <set>

#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Each call builds its own cache, so no layout carries over between checks. The result is
    // returned by value because that cache is gone when the call ends.
    static TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 box = {200, 100}) {
        return TextLayoutCache().Get(text, format, box);
    }
    static std::vector<float> Sizes(std::string_view text, bool richText = true) {
        std::vector<float> sizes;
        for (const auto& glyph : LayOut(text, {.fontSize = 20, .richText = richText}).glyphs)
            sizes.push_back(glyph.size);
        return sizes;
    }
};

// A closing tag returns to the size in force before its opening tag: 80% of 20 gives 16, then 46,
// 16 and 20. The surplus closing tag yields no glyph, and f stays at 20.
TEST_F(TextLayoutTest, SizeTagsNestAndAnythingElseIsText) {
    EXPECT_EQ(Sizes("a<size=80%>b<size=46>c</size>d</size>e</size>f"), (std::vector<float>{20, 16, 46, 16, 20, 20}));
    for (const std::string_view text : {"<size=>", "<size=-3>", "<size=inf>", "<size=12", "a<b"}) {
        EXPECT_EQ(Sizes(text).size(), text.size()) << text;
    }
    EXPECT_EQ(Sizes("<size=9>x", false), std::vector<float>(9, 20));
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsThatAreTooLong) {
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"one two", 1}, {"one\n\ntwo", 3}, {"wonderful wonderful", 2}, {"mmmmmmmmmmmmmm", 2}, {"\xFF\xC3", 1},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOut(text, {.wrap = true});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.size.x, 200) << text;
    }
    // Even a box without width gets one letter on each line.
    EXPECT_EQ(LayOut("abc", {.wrap = true}, Vec2(0)).lineCount, 3);
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsFloor) {
    const TextFormat format{.fontSize = 40, .minFontSize = 18};
    EXPECT_EQ(LayOut("Go", format).glyphs[0].size, 40);
    // The box is 200 wide, so the reduced size has to use nearly all of it, not merely fit.
    EXPECT_NEAR(LayOut("Congratulations", format).size.x, 195, 5);
    EXPECT_FLOAT_EQ(LayOut(std::string(80, 'w'), format).glyphs[0].size, 18);
}

TEST_F(TextLayoutTest, GlyphsKeepTheirOwnPlacesWhenTheTextureGrows) {
    Font& font = Font::Current();
    const int height = font.GlyphTexture()->size.y;
    // Asking for a glyph can enlarge the texture, so its size is read again after every call.
    for (uint32_t id = 0; id < 700; ++id) {
        const Vec2 end = font.GlyphOf(id).region.Max();
        ASSERT_LE(end.x, font.GlyphTexture()->size.x);
        ASSERT_LE(end.y, font.GlyphTexture()->size.y);
    }
    EXPECT_GT(font.GlyphTexture()->size.y, height);
}

TEST_F(TextLayoutTest, LettersThatTheTypefaceLacksAreShapedRunByRunInFacesThatHaveThem) {
    Font& font = Font::Current();
    const std::string text = "Ivan Иван 山田はな";
    std::vector<Font::ShapedGlyph> glyphs;
    font.Shape(text, glyphs);
    // 5 glyphs for "Ivan" and its space, 5 for the Cyrillic word and its space, 4 Japanese. The
    // spaces stay in face 0; without them 12 distinct ids remain, as the Latin and Cyrillic a come
    // from different faces.
    ASSERT_EQ(glyphs.size(), 14U);
    const uint32_t cyrillic = Font::FaceOf(glyphs[5].id);
    const uint32_t japanese = Font::FaceOf(glyphs[10].id);
    EXPECT_NE(cyrillic, 0U);
    EXPECT_NE(japanese, 0U);
    EXPECT_NE(cyrillic, japanese);
    std::vector<uint32_t> faces;
    std::set<uint32_t> letters;
    for (const Font::ShapedGlyph& glyph : glyphs) {
        EXPECT_FALSE(Font::IsPlaceholder(glyph.id)) << glyph.byte;
        faces.push_back(Font::FaceOf(glyph.id));
        if (text[glyph.byte] == ' ') continue;
        letters.insert(glyph.id);
        EXPECT_GT(font.GlyphOf(glyph.id).area.size.x, 0) << glyph.byte;
    }
    const uint32_t c = cyrillic;
    const uint32_t j = japanese;
    EXPECT_EQ(faces, (std::vector<uint32_t>{0, 0, 0, 0, 0, c, c, c, c, 0, j, j, j, j}));
    EXPECT_EQ(letters.size(), 12U);
    EXPECT_EQ(glyphs[10].byte, text.find("山"));
    // A stand-in's capitals stand as high as the typeface's own, but for a little thickening.
    EXPECT_NEAR(font.GlyphOf(glyphs[5].id).area.size.y, font.GlyphOf(glyphs[0].id).area.size.y, 0.06);
}

// A single character that cannot be drawn rejects the whole string.
TEST_F(TextLayoutTest, WhatNoFaceHasOrWhatRunsRightToLeftCannotBeDrawn) {
    const std::pair<std::string_view, bool> cases[] = {
        {"Zoë", true},  {"Ελένη", true},    {"Иван", true},    {"山田", true},        {"はな", true}, {"지민", true},
        {"שרה", false}, {"Ali علي", false}, {"\u0378", false}, {"Ivan\u0378", false}, {"", true},
    };
    for (const auto& [text, drawable] : cases) EXPECT_EQ(Font::Current().CanDraw(text), drawable) << text;
}

TEST(DistanceFieldTest, MeasuresInwardFromTheOutline) {
    const Edge square[] = {{{0, 0}, {0, 8}}, {{0, 8}, {8, 8}}, {{8, 8}, {8, 0}}, {{8, 0}, {0, 0}}};
    const DistanceField field = MakeDistanceField(square, 4);
    ASSERT_EQ(field.size, Vec2i(16));
    for (int x = 0; x < 16; ++x) {
        // Samples sit at pixel centres and the square begins 4 in, so column 4 is 0.5 inside: 255
        // * (0.5 + 0.0625), about 143.
        const double inward = 4 - std::abs(x - 7.5);
        EXPECT_NEAR(field.values[8 * 16 + x], 255 * (0.5 + inward / 8), 1) << x;
    }
}

}  // namespace

}  // namespace Daub
