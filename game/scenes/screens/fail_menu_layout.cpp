/*
 * Builds the screen of a failed level: a banner, lines for progress and a record, a heart in a
 * medallion and the buttons. The offer of a second chance is a group of its own that fades as a
 * whole. It lies over a medallion with a broken heart, made by the same helper at the same place,
 * so the one gives way to the other without a jump.
 */
#include "game/scenes/screens/fail_menu_layout.h"

#include "framework/common_ui/fail_menu.h"
#include "framework/core/ui/ui_decorations.h"
#include "framework/core/ui/world_cover.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/prize_widgets.h"

namespace Daub {
namespace {

constexpr Color STAGE = Color::Hex(0x8A36C9);
const Vec2 HEART_PLACE{0, -40};

Node Splat(Vec2 place, float size, float degrees, Color color) {
    return Icon("Splat", "splat", size, color).Do(Gradient(color.Lighter(0.6F))).At(place).Rotation({0, 0, degrees});
}

// A ring around a paper face, on which a heart lies.
Node Medallion(std::string name, Node ring, Node heart) {
    // clang-format off
    return Disc(std::move(name), 232, Theme::INK).At(HEART_PLACE).Do(PopIn()).Children({
        Disc("Track", 224, Theme::SOFT_INK),
        std::move(ring),
        Disc("Rim", 184, Theme::INK).Child(Disc("Face", 176, Theme::PAPER)),
        heart.At({0, -4}),
    });
    // clang-format on
}

// The level number has the same anchor and offset as the medal and must move with it. The texts
// come last, to lie over both ribbon and medal. The tails are shrunk by multiplying the scale they
// have, so one that is mirrored by a negative scale stays mirrored.
Node FailBanner() {
    // The tails follow the height of a ribbon, and this one has two lines.
    const auto shrink = [](SceneObject& tail) { tail.SetLocalScale(tail.LocalScale() * 0.7F); };
    // clang-format off
    return Group("Banner", {400, 168}, {
        Splat({-128, 96}, 152, 20, Theme::NEUTRAL),
        Splat({136, 88}, 128, 140, Theme::KEY),
        TitleRibbon("Ribbon", "", Theme::ALERT, {400, 168})
            .Do(OnChild("LeftTail", shrink)).Do(OnChild("RightTail", shrink)),
        Disc("Medal", 96, Theme::INK).Child(Disc("Face", 89, Theme::PAPER)).At(Anchor::TOP, {0, 28}),
        Group("Texts", {
            Label("Text", TextStyle::BANNER).Fill({24, 16, 24, 8}).Do(FontSize(56)).Do(PopIn())
                .Set<Text>([](Text& title) { title.lineHeight = 1.05F; }),
            Label("LevelNumber", TextStyle::HEADING).Size({76, 64}).At(Anchor::TOP, {0, 28})
            .Do(FontSize(44)).Do(PopIn()),
        }),
    });
    // clang-format on
}

Node SecondChance() {
    // The radial fill lets a part of the turn be shown. The rim of 184 covers the middle of the
    // disc, so a band of (224 - 184) / 2 = 20 is seen as the ring.
    const Node circle =
        Disc("Circle", 224, Theme::VIDEO).Set<Image>([](Image& image) { image.fill = Image::Fill::RADIAL; });
    // clang-format off
    return Group("SecondChance", {
        Medallion("HeartGroup", circle, Icon("Heart", "heart", 128).With<HeartbeatAnimation>()),
        PushButton("AdButton", "Second chance", ButtonStyle::VIDEO).Size({376, 104}).At({0, -256}).Do(PopIn())
            .OnClick(&FailMenu::OnAdButtonPressed),
    }).Do(Fadeable());
    // clang-format on
}

}  // namespace

// The record's title ends at -96 + 120 = 24 and its score starts at 140 - 100 = 40. As they are
// aligned towards each other, the gap stays 16 however long the words are. The decline button is
// outside the offer's group and so does not fade with it.
Node FailMenuLayout() {
    // clang-format off
    return Screen<FailMenu>("FailMenu", {
        PrizeStage(STAGE),
        Rays("Rays", 600, Theme::ALERT.Lighter(0.5F).WithAlpha(0.7F)).At(HEART_PLACE),
        FailBanner().At({0, 312}),
        Label("ProgressInfo", TextStyle::BUTTON).At({0, 168}),
        Label("NewRecordTitle", "New record!", TextStyle::BUTTON).Size({240, 48}).At({-96, 120})
            .Do(AlignRight()).Do(Tinted(Theme::KEY)),
        Label("NewRecordScore", TextStyle::BUTTON).Size({200, 48}).At({140, 120}).Do(AlignLeft()),
        // Comes out from behind the offer when that is gone.
        Medallion("BrokenHeart", Disc("Ring", 224, Theme::ALERT), Icon("Heart", "broken-heart", 136)),
        SecondChance(),
        PushButton("DeclineButton", "", ButtonStyle::NEUTRAL).Size({312, 88}).At({0, -384}).Do(PopIn())
            .OnClick(&FailMenu::OnRestartPressed),
    }).With<WorldCover>().With<SafeFit>();
    // clang-format on
}

}  // namespace Daub
