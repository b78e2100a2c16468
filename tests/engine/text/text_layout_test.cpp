#include "engine/text/text_layout.h"

#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

class TextLayoutTest : public EngineTest {
protected:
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
    EXPECT_EQ(LayOut("abc", {.wrap = true}, Vec2(0)).lineCount, 3);
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsFloor) {
    const TextFormat format{.fontSize = 40, .minFontSize = 18};
    EXPECT_EQ(LayOut("Go", format).glyphs[0].size, 40);
    EXPECT_NEAR(LayOut("Congratulations", format).size.x, 195, 5);
    EXPECT_FLOAT_EQ(LayOut(std::string(80, 'w'), format).glyphs[0].size, 18);
}

TEST_F(TextLayoutTest, GlyphsKeepTheirOwnPlacesWhenTheTextureGrows) {
    Font& font = Font::Current();
    const int height = font.GlyphTexture()->size.y;
    for (uint32_t id = 0; id < 700; ++id) {
        const Vec2 end = font.GlyphOf(id).region.Max();
        ASSERT_LE(end.x, font.GlyphTexture()->size.x);
        ASSERT_LE(end.y, font.GlyphTexture()->size.y);
    }
    EXPECT_GT(font.GlyphTexture()->size.y, height);
}

TEST(DistanceFieldTest, MeasuresInwardFromTheOutline) {
    const Edge square[] = {{{0, 0}, {0, 8}}, {{0, 8}, {8, 8}}, {{8, 8}, {8, 0}}, {{8, 0}, {0, 0}}};
    const DistanceField field = MakeDistanceField(square, 4);
    ASSERT_EQ(field.size, Vec2i(16));
    for (int x = 0; x < 16; ++x) {
        const double inward = 4 - std::abs(x - 7.5);
        EXPECT_NEAR(field.values[8 * 16 + x], 255 * (0.5 + inward / 8), 1) << x;
    }
}

}  // namespace

}  // namespace Daub
