/*
 * Builds the daily reward's screen: a panel with a countdown and a calendar, and a claim button
 * below. The calendar makes a tile for each configured reward, in the order of the configuration.
 * A tile's index decides its place, size and colour, and the constants below tie the tiles to the
 * group around them. The code counts days from 0, the names from 1.
 */
#include "game/scenes/screens/daily_reward_layout.h"

#include <fmt/core.h>

#include "engine/config/config.h"
#include "framework/core/ui/world_cover.h"
#include "framework/daily/daily_config.h"
#include "framework/daily/daily_reward_item.h"
#include "framework/daily/daily_reward_menu.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/prize_widgets.h"

namespace Daub {
namespace {

// Two rows of three days, and the seventh across the whole width below them.
constexpr int COLUMNS = 3;
// An index, so this is the seventh day. The layout has no place for an eighth: index 7 gives row 2
// and column 1, right on top of this tile.
constexpr int LAST_DAY = 6;
const Vec2 TILE_SIZE{148, 176};
// The 28 between rows make room for the day tabs. A tab is 38 high with its middle 6 below the
// tile's top edge, so it sticks out by 13.
const Vec2 PITCH = TILE_SIZE + Vec2(Theme::GAP, 28);
// From the left edge of the first column to the right edge of the third: two steps and one tile.
const Vec2 LAST_TILE_SIZE{2 * PITCH.x + TILE_SIZE.x, TILE_SIZE.y};
constexpr Color GOLD = Color::Hex(0xFFE9A6);
// From this many gems on, a tile shows a pile.
constexpr int GEMS_IN_A_PILE = 75;

Node DayTab(Color color) {
    // clang-format off
    return Rounded("Day", Theme::INK, FULLY_ROUND).Size({108, 38}).At(Anchor::TOP, {0, -6}).Children({
        Rounded("Face", color, FULLY_ROUND).Fill(Margin::All(Theme::OUTLINE)),
        Label("Text", TextStyle::SMALL_LIGHT).Fill(),
    });
    // clang-format on
}

Node Tile(int day, int gems) {
    const bool last = day == LAST_DAY;
    const int row = day / COLUMNS;
    const int column = last ? 1 : day % COLUMNS;
    const Color color = last ? GOLD : Theme::CARD;
    // clang-format off
    Node tile = Card(fmt::format("Day{}", day + 1), last ? LAST_TILE_SIZE : TILE_SIZE, {
        Group("HaloMask", {Rounded("Glow", Theme::KEY.Lighter(0.3F), Theme::CARD_RADIUS), Rays("Rays", 280)}).Do(Clipped()),
        Group("Gem", {
            Icon("Icon", gems < GEMS_IN_A_PILE ? "gem" : "gem-pile", 88).At({0, 8}),
            Label("Count", TextStyle::BUTTON).Size({128, 44}).AtBottom(10),
        }),
        Group("Skin", {Rays("Rays", TILE_SIZE.y, Colors::WHITE), Node("Item").At({0, -6})}),
        Group("SelectedOutlines", {Twinkles("Twinkles", TILE_SIZE)}),
        Icon("CheckMark", "check-badge", 64).AtBottom(12),
        DayTab(last ? Theme::ALERT : Theme::NEUTRAL),
    }, color);
    // clang-format on
    if (last) {
        tile.Child(Icon("Gift", "gift", 104).AtLeft(40));
        tile.Child(Paragraph("SkinText", "Grand prize", TextStyle::HEADING).Size({128, 96}).AtRight(28));
    }
    // Places the tile from the calendar's middle, with y pointing up. Index 0 goes one step left
    // and one up, index 4 into the middle, and the last day, with row 2 and column 1, one step
    // straight down.
    return tile.At(PITCH * Vec2(column - 1, 1 - row))
        .Do(Pressable())
        .With<DailyRewardItem>()
        .OnClick(&DailyRewardItem::OnClick);
}

Node Calendar() {
    // Two steps and a tile make 584 in height, just what the three rows cover.
    Node calendar = Group("Items", {LAST_TILE_SIZE.x, 2 * PITCH.y + TILE_SIZE.y});
    int day = 0;
    for (const auto& reward : Config<DailyRewardConfig>().rewards) calendar.Child(Tile(day++, reward.count));
    return calendar;
}

}  // namespace

// The calendar takes 584 of the panel's 768 and stands 32 above its bottom. That leaves 152 at the
// top for the title, the clock and the first row's tabs.
Node DailyRewardLayout() {
    // clang-format off
    return Screen<DailyRewardMenu>("DailyRewardMenu", {
        PrizeStage(Theme::Shade(Theme::NEUTRAL)),
        Panel("Rewards", {520, 768}, {"Daily Reward", Theme::GEM}, {
            CountdownClock(392).AtTop(64),
            Calendar().AtBottom(32),
        }).At({0, 16}).Do(Fadeable()),
        PushButton("ClaimButton", "Claim").Children({
            Gleam("LightMask"),
            Rounded("Overlay", Theme::INK.WithAlpha(0.35F), 26).Do(Floating()),
        }).At({0, -448}).Do(Fadeable()).Do(PopIn()).OnClick(&DailyRewardMenu::OnClaimPressed),
        CornerBackButton().OnClick(&DailyRewardMenu::OnBackPressed),
        SkinPrizeEffects(),
        SkinScaleHelper(120),
    }).With<WorldCover>();
    // clang-format on
}

}  // namespace Daub
