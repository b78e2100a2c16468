/*
 * Covers the leaderboard from its arithmetic to its pixels. RankLadder and the name generator are
 * tested alone, as plain computations; the board is then played through a win, and its rows are
 * read back as text. The last part types long names into the player's row and measures the drawn
 * letters on the screen, in several window shapes. Scores go in by event before the panel is
 * opened, since the panel shows the climb from the earlier score to the new one.
 */
#include <climits>
#include <regex>
#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_mapping.h"
#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"
#include "framework/core/events/event_manager.h"
#include "game/scenes/kit/theme.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

// 700000 points over 174342 ranks is about 4 for each rank, and the nine steps add up to 36, which
// is 4 on average. The top score of 697356 is 19371 whole rounds of 36. That makes 174339 steps,
// two fewer than there are from the lowest rank to the first, because the lowest three ranks all
// stand at 0.
TEST(RankLadderTest, TheStepsAverageTheScoreOfARank) {
    RankLadder ladder(700000, 174342);
    EXPECT_THAT(ladder.Increments(), ElementsAre(2, 3, 8, 1, 0, 6, 5, 4, 7));
    while (ladder.Rank() > 1) ladder.AdvanceIteration();
    EXPECT_EQ(ladder.Score(), 697356);

    // The number of steps fits twice the rounded average plus one, with a half going to the even
    // side: 2.5 becomes 2 and gives 5 steps, 3.5 becomes 4 and gives 9.
    EXPECT_EQ(RankLadder(25, 10).Increments().size(), 5U);
    EXPECT_EQ(RankLadder(35, 10).Increments().size(), 9U);
    // With fewer points than ranks, most steps are 0. Ten ones among a hundred steps give the
    // average of 0.1.
    const std::vector<int> sparse = RankLadder(100, 1000).Increments();
    EXPECT_EQ(sparse.size(), 100U);
    EXPECT_EQ(std::ranges::count(sparse, 1), 10);
}

TEST(RivalNameTest, NamesAreVariedWellFormedAndNeverChange) {
    // The whole name has to match, so it cannot be empty or end in a space, dot, dash or
    // underscore.
    const std::regex wellFormed("[-A-Za-z0-9._ ]*[A-Za-z0-9]");
    std::set<std::string> names;
    // Negative seeds are included, since a remainder of a negative number is negative in C++ and
    // would make a bad index into a word table.
    for (int seed = -10; seed < 2000; ++seed) {
        const std::string name = LeaderboardsNameGenerator::GenerateInternal(seed, 2026);
        EXPECT_TRUE(std::regex_match(name, wellFormed)) << name;
        names.insert(name);
    }
    EXPECT_GT(names.size(), 1500U);
    // Two fixed seeds pin the result. A change to the word tables, their order or the mixing of
    // the seed would rename the rivals, and these lines would fail.
    EXPECT_EQ(LeaderboardsNameGenerator::GenerateInternal(174337, 2026), "funny_george");
    EXPECT_EQ(LeaderboardsNameGenerator::GenerateInternal(174339, 2026), "SpiralMaria");
}

class LeaderboardsTest : public ResultTest {
protected:
    LeaderboardsTest() { options.settings = {"common_ui.showLeaderboards=true"}; }

    void AddScore(int points) {
        // Brings the game to the home screen first, so that it is running and listening when the
        // event is sent.
        Play("enter");
        EventManager::Call(Events::Leaderboards::AddScore(points));
    }
    void OpenPanel() {
        // Wins the level and declines the video, after which the board appears.
        Play("solve\nwait 2.6\ntap ClaimNoThanksButton");
        ExpectShownAfter(1.5, "Leaderboards/Panel");
    }
    // The visible rows from three below the player's to three above, as "rank score".
    static std::vector<std::string> Rows() {
        const SceneObject& player = ObjectView::Require("PlayerRow");
        const SceneObject& panel = *player.Parent();
        // Keyed by the slot, so the rows come out from the lowest to the highest whatever their
        // order in the scene.
        std::map<long, std::string> rows;
        for (const auto* row : panel.FindAllInChildren<LeaderboardsElementBase>()) {
            const SceneObject& object = row->Object();
            // Rows stand 45 units apart, so a row 90 units above the player's gets slot 2.
            // Positions are first brought into the panel's space, because rows may hang under
            // different parents. Rounding still gives a row that is slightly off its place the
            // right slot.
            const long slot = std::lround((panel.ToLocal(object.Position()).y - player.LocalPosition().y) / 45);
            if (std::abs(slot) > 3 || object.Get<CanvasGroup>().alpha == 0) continue;
            // Two rows in one slot would have their texts joined, and the comparison in the test
            // would then fail instead of hiding one of them.
            rows[slot] += object.Child<Text>("Rank/Text").text + " " + object.Child<Text>("Score/Group/Text").text;
        }
        std::vector<std::string> texts;
        for (const auto& [slot, text] : rows) texts.push_back(text);
        return texts;
    }
};

// The ladder has 174342 rivals, so a player without points stands one place behind them all and
// has no row below. Nothing was added to the score, so the group that shows added points stays
// hidden, and the board waits for the button.
TEST_F(LeaderboardsTest, ANewPlayerStandsStillAboveThreeRivalsUntilNext) {
    OpenPanel();
    ExpectShownAfter(2, "WinMenu/NextButton");
    Play("wait 3");
    EXPECT_THAT(Rows(), ElementsAre("#174,343 0", "#174,342 0", "#174,341 0", "#174,340 0", "#174,339 2", "#174,338 5",
                                    "#174,337 13"));
    EXPECT_FALSE(IsShown("AddedScoreGroup"));
    Play("tap WinMenu/NextButton\nuntil phase READY_TO_PLAY 1");
}

// The panel opens on the earlier score of 10, between the rivals with 5 and 13, and then climbs by
// the latest 90. At 100 the player stands between 97 and 101 and takes #174,315. The rival with 97
// held that rank on the ladder and now shows #174,316.
TEST_F(LeaderboardsTest, PointsCarryThePlayerPastRivalsWhoEachDropARank) {
    AddScore(10);
    AddScore(90);
    OpenPanel();
    EXPECT_EQ(Play("wait 0.8\ntext AddedScoreGroup/Score"), "90");
    EXPECT_THAT(Rows(), ElementsAre("#174,342 0", "#174,340 2", "#174,339 5", "#174,338 10", "#174,337 13",
                                    "#174,336 14", "#174,335 14"));
    Play("wait 4");
    EXPECT_THAT(Rows(), ElementsAre("#174,318 86", "#174,317 92", "#174,316 97", "#174,315 100", "#174,314 101",
                                    "#174,313 108", "#174,312 110"));
}

// Adding 5 to the largest int must leave it there instead of wrapping to a negative score, and the
// value must survive a restart. The player is first, so no rows stand above, and the best rival is
// second with the ladder's top score.
TEST_F(LeaderboardsTest, AHugeStoredScoreStandsAtTheTop) {
    AddScore(INT_MAX);
    AddScore(5);
    Restart();
    OpenPanel();
    Play("wait 1");
    EXPECT_THAT(Rows(), ElementsAre("#4 697,345", "#3 697,349", "#2 697,356", "#1 2,147,483,647"));
}

TEST_F(LeaderboardsTest, ANewNameIsPlainTextAndIsKept) {
    OpenPanel();
    // The typed text is added to the default name "You". The whole is 14 characters, the longest
    // name these tests use.
    Play("wait 1\ntap RenameButton\ntype <size=900%>");
    // With rich text on, the label would obey the size tag instead of showing it.
    EXPECT_FALSE(ObjectView::Require("NameField/Text").Get<Text>().richText);
    // Leaves the board while the field still has the focus. The field has to let go of it, and the
    // name has to be kept all the same.
    Play("next");
    EXPECT_FALSE(InputField::IsAnyFocused());
    Restart();
    Play("enter");
    EXPECT_EQ(LeaderboardsManager::instance->GetPlayerName(), "You<size=900%>");
}

TEST_F(LeaderboardsTest, EveryListedFlagHasItsPicture) {
    Play("enter");
    LeaderboardsManager& manager = *LeaderboardsManager::instance;
    manager.ResetIteration();
    std::set<const Texture*> pictures;
    for (int rival = 0; rival < 2000; ++rival) {
        manager.Iterate();
        pictures.insert(manager.GetCurrentIterationFlag().texture.get());
    }
    // The set holds distinct textures. A flag that never turns up, or two flags with one picture
    // between them, would leave it smaller than the configured list.
    EXPECT_EQ(pictures.size(), Config<LeaderboardsFlagsConfig>().flags.size());
}

// A shape of the window, and what a notch and a gesture bar take of it.
struct Format {
    std::string name;
    Vec2i size;
    Margin insets;
};

// GoogleTest finds this by its name and prints the format with it in messages; otherwise it would
// print the bytes of the struct.
void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

// What a label draws of each letter, in pixels from the bottom left, without the pixel of softness around it. A label
// without an outline or a shadow draws one quad for each letter, in order.
std::vector<Rect> DrawnLetters(const Text& label) {
    const ScreenMapping mapping = ScreenMapping::Of(label.Object());
    UiMesh mesh;
    // Set before the mesh is built, because the builder needs the scale of the screen to lay out
    // its quads.
    mesh.pixelsPerUnit = mapping.PixelsPerUnit();
    label.BuildMesh(mesh);
    std::vector<Rect> letters;
    // Four vertices make one quad. The test on quad + 4 ends the loop before an incomplete quad
    // and skips an empty mesh.
    for (size_t quad = 0; quad + 4 <= mesh.vertices.size(); quad += 4) {
        // Starts as a rectangle without size at the first corner and grows over the other three,
        // so the order of the corners does not matter.
        Rect letter{mapping.ToScreen(mesh.vertices[quad].position), Vec2(0)};
        for (size_t corner = 1; corner < 4; ++corner) {
            letter = Union(letter, {mapping.ToScreen(mesh.vertices[quad + corner].position), Vec2(0)});
        }
        letters.push_back(Inset(letter, Margin::All(1)));
    }
    return letters;
}

// Empty when the label draws no letters, so a caller has to check before using it.
std::optional<Rect> DrawnInk(const Text& label) {
    std::optional<Rect> ink;
    for (const Rect& letter : DrawnLetters(label)) ink = ink ? Union(*ink, letter) : letter;
    return ink;
}

// Within what floats keep of a pixel.
constexpr float SLACK = 0.01F;

bool Inside(const Rect& inner, const Rect& outer) {
    // A negative margin widens the outer rectangle by the slack on each side, so an edge that
    // rounding puts 0.005 pixels outside still counts as inside.
    const Rect slack = Inset(outer, Margin::All(-SLACK));
    return inner.min.x >= slack.min.x && inner.min.y >= slack.min.y && inner.Max().x <= slack.Max().x &&
           inner.Max().y <= slack.Max().y;
}

bool Cover(const Rect& a, const Rect& b) {
    // Shrinks one rectangle by the slack, so two that merely touch do not count as covering: an
    // edge at 100 is compared as 99.99.
    return Overlap(Inset(a, Margin::All(SLACK)), b);
}

class PlayerNameTest : public LeaderboardsTest {
protected:
    // In characters. Rename presses Backspace this often, so a longer name in a test would not be
    // fully erased by the next one.
    static constexpr int LONGEST_NAME = 14;

    // The button may have made way for a long name, but the field itself takes a tap.
    void Rename(const std::string& name) {
        Game().TapObject("NameField");
        // End puts the caret behind the last letter, so that Backspace reaches the whole name.
        // Further presses on an emptied field change nothing.
        std::string keys = "key End\n";
        for (int i = 0; i < LONGEST_NAME; ++i) keys += "key Backspace\n";
        Play(keys + "type " + name + "\nwait 0.1");
    }
    // A tap elsewhere on the panel takes the focus from the field without closing the board.
    void Leave() { Play("tap Leaderboards/Panel/Ribbon\nwait 0.1"); }

    // Checks that a name that fits shows whole, and that one too wide for the row shows the letter before the caret
    // while it is typed and its first letter once it is left; at no size below the game's smallest, and with the
    // row's parts apart.
    static void ExpectShown(const std::string& name, bool fits, bool typing) {
        const std::string when = name + (typing ? " while it is typed" : " once the field is left");
        const SceneObject& viewport = ObjectView::Require("NameField/Viewport");
        // The mask cuts off its padding too, so a letter is visible only within the viewport less
        // that padding.
        const Rect view = ScreenMapping::Of(viewport).ToScreen(
            Inset(viewport.GetRect().LocalRect(), viewport.Get<RectMask>().padding));
        const Text& label = viewport.Child<Text>("Text");
        ASSERT_EQ(label.text, name);
        const std::vector<Rect> letters = DrawnLetters(label);
        // Stops here when nothing was drawn, since the first and last letter and the ink below are
        // taken without another check.
        ASSERT_FALSE(letters.empty()) << when;
        if (fits) {
            const Rect ink = *DrawnInk(label);
            EXPECT_TRUE(Inside(ink, view))
                << when << ": ink " << ink.min.x << ".." << ink.Max().x << " in " << view.min.x << ".." << view.Max().x;
        } else {
            EXPECT_TRUE(Inside(typing ? letters.back() : letters.front(), view)) << when;
        }
        if (typing) EXPECT_TRUE(Inside(ObjectView::ScreenRect(viewport.Child("Caret")), view)) << when;
        // Looks at the glyphs as laid out, because a label that shrinks to fit may use a smaller
        // size than the one it was given.
        for (const TextLayout::Glyph& glyph : label.Layout().glyphs) {
            EXPECT_GE(glyph.size, Theme::MIN_FONT_SIZE - SLACK) << when;
        }
        ExpectApart(when);
    }

    // Texts are measured by their drawn letters, as a label's rectangle can be wider than its
    // text; pictures are measured by their rectangles. A label that draws nothing is left out. The
    // rename button counts only while it is shown, since a long name may take its room.
    static void ExpectApart(const std::string& when) {
        const Rect field = ObjectView::ScreenRect(ObjectView::Require("PlayerRow/NameField"));
        std::vector<std::pair<std::string, Rect>> parts;
        for (const char* path : {"PlayerRow/Rank/Text", "PlayerRow/Score/Group/Text"}) {
            if (const auto ink = DrawnInk(ObjectView::Require(path).Get<Text>())) parts.emplace_back(path, *ink);
        }
        for (const char* path : {"PlayerRow/Flag", "PlayerRow/Score/Group/Icon/Graphic"}) {
            parts.emplace_back(path, ObjectView::ScreenRect(ObjectView::Require(path)));
        }
        std::optional<Rect> button;
        if (ObjectView::IsShown("PlayerRow/RenameButton")) {
            button = ObjectView::ScreenRect(ObjectView::Require("PlayerRow/RenameButton/Icon"));
            EXPECT_FALSE(Cover(*button, field)) << when;
        }
        for (const auto& [path, rect] : parts) {
            EXPECT_FALSE(Cover(rect, field)) << when << ": the field covers " << path;
            if (button) EXPECT_FALSE(Cover(rect, *button)) << when << ": the rename button covers " << path;
        }
    }
};

// The score of ten digits takes so much of the row that fourteen wide letters cannot fit, although
// the same name fits beside a score of 0. The name has to scroll then: its end shows while it is
// typed, its beginning afterwards.
TEST_F(PlayerNameTest, BesideTheLargestScoreALongNameKeepsItsCaretInViewAndClearOfTheScore) {
    AddScore(INT_MAX);
    AddScore(5);
    Restart();
    OpenPanel();
    Play("wait 1");
    const std::string name = "WWWWWWWWWWWWWW";
    Rename(name);
    ExpectShown(name, false, true);
    Leave();
    ExpectShown(name, false, false);
}

// After a first win, as a new player, in each of the shapes that the window keeps.
class PlayerNameFormatTest : public PlayerNameTest, public testing::WithParamInterface<Format> {
protected:
    PlayerNameFormatTest() {
        // Set in the constructor, before the first Play starts the game, so that the window has
        // its shape from the beginning.
        options.size = GetParam().size;
        options.safeInsets = GetParam().insets;
    }
};

TEST_P(PlayerNameFormatTest, ANameOfTheWidestLettersShowsWholeInTheField) {
    OpenPanel();
    Play("wait 1");
    // The field with the short default name, kept to check at the end that the long names left no
    // lasting change.
    const Rect shortField = ObjectView::ScreenRect(ObjectView::Require("NameField"));
    ExpectApart("at first");
    const std::pair<std::string, bool> cases[] = {
        // The widest letters of the game's typeface, of the faces that stand in for it, and accents over capitals. The
        // emoji comes from DejaVu Sans, which fontconfig brings.
        {"WWWWWWWWWWWWWW", true},
        {"ŴMŴMŴMŴMŴMŴMŴM", true},
        {"ＷＷＷＷＷＷＷＷＷＷＷＷＷＷ", true},
        {"ШЖШЖШЖШЖШЖШЖШЖ", true},
        {"ÀÉÎÕÜŴŶÀÉÎÕÜŴŶ", true},
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀", true},
        {"YoMaximilian-A", true},
        // Over one and a half ems each, wider than any room that the row has.
        {"ǱǱǱǱǱǱǱǱǱǱǱǱǱǱ", false},
    };
    for (const auto& [name, fits] : cases) {
        Rename(name);
        ExpectShown(name, fits, true);
        Leave();
        ExpectShown(name, fits, false);
    }

    // A short name has the field and the button as they were laid out.
    Rename("Yo");
    Leave();
    const Rect field = ObjectView::ScreenRect(ObjectView::Require("NameField"));
    // Adds the shift of the corner and the change of size, so moving and stretching are both
    // caught.
    EXPECT_LT(glm::distance(field.min, shortField.min) + glm::distance(field.size, shortField.size), 0.01F);
    EXPECT_TRUE(IsShown("PlayerRow/RenameButton"));
}

INSTANTIATE_TEST_SUITE_P(Formats, PlayerNameFormatTest,
                         testing::Values(Format{"9x16", {540, 960}, {}}, Format{"9x18", {540, 1080}, {}},
                                         Format{"9x19_5", {540, 1170}, {}}, Format{"9x20", {576, 1280}, {}},
                                         Format{"9x19_5Notched", {540, 1170}, {.top = 82, .bottom = 55}}),
                         [](const testing::TestParamInfo<Format>& info) { return info.param.name; });

}  // namespace
}  // namespace Daub
