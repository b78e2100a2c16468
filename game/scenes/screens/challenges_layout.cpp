/*
 * Builds two screens as trees of nodes: a scrolling grid of numbered challenges with two boxes
 * over it, and a home button with a ribbon. The helpers return nodes by value, and the two
 * functions at the end nest them under a screen that carries the menu's component. Children listed
 * later lie over those listed before them, so their order matters.
 */
#include "game/scenes/screens/challenges_layout.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/progression/challenge_start_menu.h"
#include "framework/progression/challenges_menu.h"
#include "framework/progression/challenges_menu_boxes.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {
namespace {

constexpr Color SKY = Color::Hex(0xFFB27A);
constexpr Color DUSK_TINT = Color::Hex(0xF08CFF);
// Plain ink would turn the sunset brown.
constexpr Color BOX_BACKDROP = Color::Hex(0x35208F).WithAlpha(0.82F);
// Over the grey that the menu gives a locked entry.
constexpr Color LOCKED_GLAZE = Color::Hex(0x6252FF).WithAlpha(0.5F);
// The shapes nested in an entry derive their corners from this radius. The outline sticks out by
// Theme::OUTLINE and adds as much, while the lit top lies 4 inside and takes 4 off, which gives
// 24. Change an inset and its radius together, or the corners no longer run parallel.
constexpr float ENTRY_RADIUS = 28;
// Three columns with gaps of 24 come to 3 * 152 + 2 * 24 = 504, to which the list adds the screen
// margin on both sides.
const Vec2 ENTRY_SIZE{152, 144};
// The ribbon in the header starts at 128 and is 80 high, so it ends at 208. The other 24 are for
// its tails, which hang lower.
constexpr float HEADER_HEIGHT = 232;

// The menu colours "Button", so its light and shade are see-through.
Node Entry(int number) {
    // clang-format off
    return Group("Challenge" + std::to_string(number), ENTRY_SIZE, {
        RoundedRim("Outline", Theme::INK, ENTRY_RADIUS + Theme::OUTLINE).Fill(Margin::All(-Theme::OUTLINE)),
        Rounded("Ground", Theme::PAPER, ENTRY_RADIUS).Fill(Margin::All(1)),
        Rounded("Button", Colors::WHITE, ENTRY_RADIUS).Do(Gradient(Color::Hex(0xC0C0DC))).Children({
            Rounded("Top", Colors::WHITE.WithAlpha(0.2F), ENTRY_RADIUS - 4).Fill({4, 4, 4, 14}),
            Rounded("Glint", Colors::WHITE.WithAlpha(0.7F), FULLY_ROUND).Size({20, 9})
                .At(Anchor::TOP_LEFT, {22, -18}).Rotation({0, 0, 36}),
        }).Do(Pressable()),
        Rounded("Lock", LOCKED_GLAZE, ENTRY_RADIUS).Child(Icon("Icon", "lock", 72).At({0, 6})),
        Row("NumberLayout", 4, {
            InlineLabel("Number", std::to_string(number), TextStyle::BANNER),
            VideoBadge(52).Named("Video").Do(PopIn(AnimatedUiElement::Importance::HIGH)),
        }).At({0, 6}),
        Icon("CheckMark", "check-badge", 60).At(Anchor::TOP_RIGHT, {-14, -14}).Do(PopIn()),
    }).Do(NoPopIn());
    // clang-format on
}

Node List() {
    std::vector<Node> entries;
    for (int number = 1; number <= ChallengesManager::CHALLENGE_COUNT; ++number) entries.push_back(Entry(number));
    return ScrollList("ScrollRect", 0, {CellGrid("Challenges", 3, ENTRY_SIZE, 24, std::move(entries))})
        .Fill({0, HEADER_HEIGHT, 0, Theme::AD_BAR_HEIGHT})
        .Do(OnChild("Content",
                    [](SceneObject& content) {
                        // The scroll view is told its content by name, so this name and
                        // contentName below must stay the same.
                        content.SetName("ListParent");
                        content.Get<VerticalLayout>().padding = Margin::All(Theme::SCREEN_MARGIN);
                    }))
        .Set<ScrollView>([](ScrollView& view) { view.contentName = "ListParent"; })
        .Do(InSafeArea());
}

Node CornerButton(std::string name, std::string_view icon) {
    return RoundButton(std::move(name), icon, ButtonStyle::NEUTRAL, Hud::ROW_HEIGHT)
        .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(0, 0))
        .Do(PopIn());
}

// The trophy reaches from 16 down to 144 and the ribbon starts at 128, so the ribbon covers the
// trophy's lowest 16. The rays come first to stay behind both.
Node Header() {
    // clang-format off
    return SafeArea("Header", {
        Rays("Rays", 400).At(Anchor::TOP, {0, -96}),
        Icon("Trophy", "trophy", 128).AtTop(16).Do(PopIn()),
        TitleRibbon("Title", "Challenges", Theme::ALERT, {360, 80}).AtTop(128).Do(PopIn()),
        CornerButton("BackButton", "glyph-back").OnClick(&ChallengesMenu::OnBackButtonPressed),
    });
    // clang-format on
}

// Sizes and places the start button itself, so callers choose just its words and style. The
// ribbon's "Text" is renamed to "Title", which tells it from the other labels in the box. The box
// is returned inactive, and the caller adds the component that runs it.
Node Box(std::string name, Color color, std::string_view picture, std::string description, Node start, Node close) {
    // clang-format off
    return Group(std::move(name), {
        Backdrop("Backdrop", BOX_BACKDROP),
        Panel("Box", {480, 480}, {
            TitleRibbon("TopBar", "", color, {312, 80}).At(Anchor::TOP, {-4, 8})
                .Do(OnChild("Text", [](SceneObject& label) { label.SetName("Title"); })),
            Rays("Rays", 300, color.WithAlpha(0.4F)).At({0, 84}),
            Icon("Picture", picture, 152).At({0, 84}),
            Paragraph("Description", std::move(description), TextStyle::HEADING).Size({416, 88}).At({0, -48}),
            Group("Buttons", {start.Size({320, 96}).AtBottom(40), std::move(close)}),
        }).At({0, -64}),
    }).Do(Fadeable()).Inactive();
    // clang-format on
}

}  // namespace

// The header and the list are put in the safe area one by one, and the backdrop is not, so that
// its colour reaches the edges of the screen. The first box's close button reports to the menu,
// the second's to the box's own component.
Node ChallengesMenuLayout() {
    // clang-format off
    return Screen<ChallengesMenu>("ChallengesMenu", {
        Backdrop("Background", SKY).Do(Gradient(DUSK_TINT)),
        Header(),
        List(),
        Box("ChallengeBox", Theme::ALERT, "flag-finish", "", PushButton("Start", "Start"),
            CloseButton("Cancel").OnClick(&ChallengesMenu::OnChallengeBoxCancelPressed))
            .With<ChallengesMenuChallengeBox>(),
        Box("VideoBox", Theme::GEM, "lock", "Watch a video to unlock this challenge",
            PushButton("Start", "Unlock", ButtonStyle::VIDEO),
            CloseButton().OnClick(&ChallengesMenuVideoLockBox::OnClosePressed))
            .With<ChallengesMenuVideoLockBox>(),
    });
    // clang-format on
}

// Here the screen as a whole is in the safe area, as it has no backdrop, and the button and the
// ribbon are measured from that area's edges.
Node ChallengeStartMenuLayout() {
    // clang-format off
    return Screen<ChallengeStartMenu>("ChallengeStartMenu", {
        CornerButton("HomeButton", "glyph-home").OnClick(&ChallengeStartMenu::OnHomeButtonPressed),
        TitleRibbon("Banner", "Every move counts!", Theme::ALERT, Hud::CHALLENGE_RIBBON_SIZE)
            .AtBottom(Hud::CHALLENGE_RIBBON_Y).Do(PopIn()),
    }).Do(InSafeArea());
    // clang-format on
}

}  // namespace Daub
