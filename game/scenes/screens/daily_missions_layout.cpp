/*
 * Builds the daily missions screen: a panel with a countdown, a column of mission rows and a
 * special row at its end, and the buttons around it. RowCard lays the shared icon, claim button,
 * overlay and check mark around the parts that a row passes in. It also adds the DailyMissionItem,
 * which gets MissionIcon to turn a mission into a picture. Both kinds of row use the same names
 * for the parts they have in common, so one component can serve both.
 */
#include "game/scenes/screens/daily_missions_layout.h"

#include <fmt/core.h>

#include "engine/ui/sprite_atlas.h"
#include "framework/core/ui/world_cover.h"
#include "framework/daily/daily_mission_item.h"
#include "framework/daily/daily_missions_manager.h"
#include "framework/daily/daily_missions_menu.h"
#include "framework/daily/mission_kinds.h"
#include "game/missions/daily_missions.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/prize_widgets.h"

namespace Daub {
namespace {

const Vec2 ROW_SIZE{480, 144};
const Vec2 SPECIAL_SIZE{480, 176};
const Vec2 ROW_BUTTON_SIZE{136, 72};
constexpr Color GOLD = Color::Hex(0xFFE9A6);
// Where the words and the bar begin, beside the icon.
constexpr float TEXT_INSET = 112;

// Finds the picture by the mission's dynamic type. A new kind of mission needs an entry here, or
// it gets the fallback at the end.
Sprite MissionIcon(const IDailyMission& mission) {
    // A type_info cannot be copied, so the pairs hold references. These stay valid, since the
    // objects last until the program ends.
    const std::pair<const std::type_info&, std::string_view> icons[] = {
        {typeid(DailyMissions::PaintTileMission), "mission-paint-tiles"},
        {typeid(DailyMissions::MoveBallMission), "mission-move-ball"},
        {typeid(Missions::WinMission), "mission-complete-levels"},
        {typeid(Missions::CollectGemMission), "mission-collect-gems"},
        {typeid(Missions::UnlockSkinMission), "mission-unlock-skins"},
        {typeid(Missions::OpenChestsMission), "mission-open-chests"},
        {typeid(Missions::SpinRouletteMission), "mission-spin-wheel"},
        {typeid(Missions::SpendGemMission), "mission-spend-gems"},
    };
    for (const auto& [kind, sprite] : icons) {
        // Matches the exact type: a class derived from a listed one would not be found.
        if (kind == typeid(mission)) return FindSprite(sprite);
    }
    return FindSprite("mission-finish-all");
}

// The text is made inside the fill and then moved to the outer group, where it is found as
// "ProgressBar/Text" and no longer depends on the fill. The path in the callback must follow the
// names given here.
Node Bar(Color color) {
    const Vec2 size{204, 48};
    return Group("ProgressBar", size, {Group("Base", {ProgressBar("FillParent", size, color)})})
        .Do([](SceneObject& bar) { bar.Child("Base/FillParent/Text").SetParent(&bar); })
        .Do(Fadeable());
}

// The words are 8 smaller than the badge: a badge of 48 gives 40. A mission row's badge of 36
// would give 28, which the row then sets to 26.
Node AdButton(std::string text, Vec2 size, float badgeSize) {
    return BevelButton("AdButton", Theme::VIDEO,
                       {VideoBadge(badgeSize), ButtonLabel("Text", std::move(text), badgeSize - 8)})
        .Size(size)
        .Do(Fadeable())
        .Do(PopIn())
        .OnClick(&DailyMissionItem::OnAdButtonPressed);
}

// Has the same size and corner inset as a mission row's "Skip" button and so covers it exactly. A
// row can show one of the two at a time.
Node ClaimButton() {
    return PushButton("ClaimButton", "Claim")
        .Size(ROW_BUTTON_SIZE)
        .Inside(Anchor::BOTTOM_RIGHT, {14, 18})
        .Do(Fadeable())
        .Do(PopIn(AnimatedUiElement::Importance::HIGH))
        .OnClick(&DailyMissionItem::OnClaimPressed);
}

// What every row has around its own parts.
Node RowCard(std::string name, Vec2 size, Color color, std::vector<Node> parts, Vec2 checkMarkAt) {
    // clang-format off
    return Card(std::move(name), size, {
        Disc("Plate", 92, Colors::WHITE).At(Anchor::LEFT, {56, 3}),
        Icon("Icon", "mission-finish-all", 84).At(Anchor::LEFT, {56, 3}),
    }, color).Children(std::move(parts)).Children({
        ClaimButton(),
        Rounded("Overlay", Theme::PAPER.WithAlpha(0.6F), Theme::CARD_RADIUS).Do(Fadeable()),
        Icon("CheckMark", "check-badge", 80).At(Anchor::RIGHT, checkMarkAt),
    }).With<DailyMissionItem>(MissionIcon);
    // clang-format on
}

// The icon's plate ends at 56 + 46 = 102, and the words start at 112. They are 216 wide and end at
// 328, just short of the buttons, which start at 480 - 14 - 136 = 330. Longer words need a
// narrower button.
Node MissionRow(int number) {
    // clang-format off
    return RowCard(fmt::format("Mission{}", number), ROW_SIZE, Theme::CARD, {
        Label("Description", TextStyle::HEADING).Size({216, 40}).Inside(Anchor::TOP_LEFT, {TEXT_INSET, 22})
            .Do(FontSize(26)).Do(AlignLeft()).Do(Fadeable()),
        Bar(Theme::GO).Inside(Anchor::BOTTOM_LEFT, {TEXT_INSET, 28}),
        Row("Prize", 4, {Icon("Gem", "gem", 40), InlineLabel("Count", "", TextStyle::LIGHT)})
            .At(Anchor::TOP_RIGHT, {-82, -27}),
        AdButton("Skip", ROW_BUTTON_SIZE, 36).Inside(Anchor::BOTTOM_RIGHT, {14, 18}).Do(OnChild("Text", FontSize(26))),
    }, {-82, -16});
    // clang-format on
}

Node SpecialRow() {
    // Shared by the rays, the gems, the skin and the check mark, so that whichever is shown sits
    // on the same spot. Gems and skin are both built, as alternatives.
    const Vec2 prizeAt{-82, 3};
    // clang-format off
    return RowCard("Special", SPECIAL_SIZE, GOLD, {
        Paragraph("Description", "", TextStyle::HEADING).Size({208, 72}).Inside(Anchor::TOP_LEFT, {TEXT_INSET, 20})
            .Do(FontSize(26)).Do(AlignLeft()).Do(Fadeable()),
        Bar(Theme::VIDEO).Inside(Anchor::BOTTOM_LEFT, {TEXT_INSET, 28}),
        Rays("Rays", 168, Colors::WHITE).At(Anchor::RIGHT, prizeAt),
        Column("Prize", -4, {Icon("Gem", "gem-pile", 96), InlineLabel("Count", "", TextStyle::BUTTON)})
            .At(Anchor::RIGHT, prizeAt),
        Group("Skin", Vec2(0), {Node("Item")}).At(Anchor::RIGHT, prizeAt),
        AdButton("Claim", {200, 88}, 48).AtLeft(TEXT_INSET, 3).Do(PopIn(AnimatedUiElement::Importance::HIGH)),
    }, prizeAt);
    // clang-format on
}

Node Rows() {
    std::vector<Node> rows;
    // Counts from 1, as the number becomes part of the row's name. The special row goes in last
    // and so ends up at the bottom.
    for (int i = 1; i <= DailyMissionsManager::ROW_COUNT; ++i) rows.push_back(MissionRow(i));
    rows.push_back(SpecialRow());
    return Column("Items", Theme::GAP, std::move(rows));
}

}  // namespace

// The panel is 824 high around 24, so it ends at -388. The reset button, 88 high around -464,
// starts at -420 and leaves a gap of 32. A taller panel has to move the button too.
Node DailyMissionsLayout() {
    // clang-format off
    return Screen<DailyMissionsMenu>("DailyMissionsMenu", {
        PrizeStage(Theme::Shade(Theme::NEUTRAL)),
        Panel("Missions", {520, 824}, {"Daily Missions", Theme::GO}, {
            CountdownClock(408).AtTop(64),
            Rows().AtBottom(32),
        }).At({0, 24}).Do(Fadeable()),
        PushButton("ResetButton", "New missions", ButtonStyle::VIDEO).Size({336, 88}).At({0, -464})
            .Do(Fadeable()).Do(PopIn()).OnClick(&DailyMissionsMenu::OnResetPressed),
        CornerBackButton().OnClick(&DailyMissionsMenu::OnBackPressed),
        SkinPrizeEffects(),
        SkinScaleHelper(112),
    }).With<WorldCover>().With<SafeFit>();
    // clang-format on
}

}  // namespace Daub
