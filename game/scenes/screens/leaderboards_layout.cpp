#include "game/scenes/screens/leaderboards_layout.h"

#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "framework/common_ui/leaderboards/leaderboards.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

constexpr float PITCH = Leaderboards::MOVEMENT_PER_RANK;
constexpr float ROW_WIDTH = 496;
// Three rivals show on either side of the player, and the others wait above.
constexpr int VISIBLE_ROWS = 7;
constexpr int RIVAL_ROWS = 8;
constexpr int MAX_NAME_LENGTH = 14;
constexpr float RANK_WIDTH = 120;
// Room for the largest total, 2,147,483,647, and the star after it.
constexpr float SCORE_WIDTH = 160;
constexpr float STAR_ROOM = 32;
constexpr float RENAME_SIZE = 44;
// From the name field's ends to where its text is seen.
constexpr float NAME_INSET = 7;
// Between a long name, or the rename button after it, and the score.
constexpr float NAME_GAP = 4;
const Vec2 PANEL_PLACE{0, -84};
const Vec2 LIST_PLACE{0, -16};

Node Figure(std::string name) {
    return Label(std::move(name)).Do(FontSize(20)).Do(NoTags());
}

Node RankRow(std::string name, Node ground, std::vector<Node> player) {
    // clang-format off
    return Group(std::move(name), {ROW_WIDTH, PITCH - 4}, {
        std::move(ground),
        Group("Rank", {Figure("Text").Fill().Do(AlignLeft())}).Fill({12, 0, ROW_WIDTH - RANK_WIDTH + 4, 0}),
        Group("Player", std::move(player)).Fill({RANK_WIDTH, 0, SCORE_WIDTH, 0}),
        Group("Score", {
            Group("Group", {
                Figure("Text").Fill({0, 0, STAR_ROOM, 0}).Do(AlignRight()),
                Group("Icon", Vec2(28), {Icon("Graphic", "star", 28)}).AtRight(0),
            }),
        }).Fill({ROW_WIDTH - SCORE_WIDTH + 8, 0, 8, 0}),
    }).Do(Fadeable());
    // clang-format on
}

Node NameLabel() {
    return Figure("Name").Fill({48, 0, 0, 0}).Do(AlignLeft());
}

Node RivalRow() {
    return RankRow("Rival", Rounded("Ground", Theme::CARD, 12), {Icon("Flag", "glyph-user", 40).AtLeft(0), NameLabel()})
        .With<LeaderboardsElementRival>();
}

Node PlayerRow() {
    const Node ground = Rounded("Ground", Theme::INK, 15)
                            .Fill({-7, -3, -7, -3})
                            .Child(Rounded("Face", Theme::KEY, 12).Fill(Margin::All(3)));
    // The button keeps to the field's right end as the field widens. Its blank margin overlaps the field, which takes
    // the same tap.
    const Node renameButton = Group("RenameButton", Vec2(RENAME_SIZE), {Icon("Icon", "glyph-pencil", 28, Theme::INK)})
                                  .AtRight(8 - RENAME_SIZE)
                                  .Do(Pressable())
                                  .OnClick(&LeaderboardsElementPlayer::OnRenameClicked);
    const Node field = TextBox("NameField", "Your name", {144, 36})
                           .AtLeft(36)
                           .Do(OnChild("Viewport/Text", FontSize(20)))
                           .Do(OnChild("Viewport/Placeholder", FontSize(20)))
                           // A long name may come nearer the round ends than a short one lies.
                           .Do(OnChild("Viewport",
                                       [](SceneObject& viewport) {
                                           viewport.Get<RectMask>().padding = {NAME_INSET, 0, NAME_INSET, 0};
                                       }))
                           .Set<InputField>([](InputField& input) {
                               input.characterLimit = MAX_NAME_LENGTH;
                               input.minFontSize = Theme::MIN_FONT_SIZE;
                               input.onChanged.Add(&LeaderboardsElementPlayer::OnNameChanged);
                           })
                           .Child(renameButton);
    // clang-format off
    return RankRow("PlayerRow", ground, {
        Icon("Flag", "glyph-user", 30, Theme::INK).AtLeft(2),
        NameLabel().Inactive(),
        field,
    }).Child(Group("Top", Vec2(0)).At(Anchor::TOP, Vec2(0))).At(LIST_PLACE).Set<LeaderboardsElementPlayer>(
        [](LeaderboardsElementPlayer& row) { row.scoreGap = NAME_GAP; });
    // clang-format on
}

}  // namespace

Node LeaderboardsLayout() {
    // clang-format off
    return Screen<Leaderboards>("Leaderboards", {
        Panel("Panel", {528, 408}, {
            TitleRibbon("Ribbon", "", Theme::NEUTRAL, {400, 64}).At(Anchor::TOP, {0, -4}),
            Label("Title", TextStyle::BUTTON).Size({368, 56}).At(Anchor::TOP, {0, 0}),
            Group("List", {ROW_WIDTH, VISIBLE_ROWS * PITCH}, {
                Group("Container", Vec2(0), std::vector(RIVAL_ROWS, RivalRow())),
                Group("RecycleThreshold", Vec2(0)).At(Anchor::BOTTOM, {0, -PITCH / 2}),
            }).At(LIST_PLACE).Do(Clipped()),
            PlayerRow(),
        }).At(PANEL_PLACE),
        Row("AddedScoreGroup", 2, {
            Rounded("Pill", Theme::GO, FULLY_ROUND).Fill({-12, 2, -8, 2}).Do(Floating()),
            InlineLabel("Plus", "+", TextStyle::LIGHT),
            InlineLabel("Score", "", TextStyle::LIGHT),
            Icon("Icon", "star", 28),
        }).Pivot(Anchor::RIGHT).At(PANEL_PLACE + LIST_PLACE + Vec2(148, 32)).Do(Fadeable(0)),
    });
    // clang-format on
}

}  // namespace Daub
