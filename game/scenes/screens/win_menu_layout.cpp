/*
 * Builds the two win screens out of shared pieces: a banner, a main button, a link to decline, and
 * a prize that glows. The layouts place the nodes and bind the buttons to handlers of WinMenu and
 * BonusWinMenu, but hold no rule for what is shown when. Several nodes lie on the same place as
 * alternatives, so the menus have to keep them apart. Later children are drawn over earlier ones,
 * which makes the order in the lists matter.
 */
#include "game/scenes/screens/win_menu_layout.h"

#include "framework/common_ui/bonus_win_menu.h"
#include "framework/common_ui/multiplier_dial.h"
#include "framework/common_ui/win_menu.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/leaderboards_layout.h"

namespace Daub {
namespace {

using Importance = AnimatedUiElement::Importance;

constexpr Color SUNLIGHT = Color::Hex(0xFFF2B8);
constexpr Color RAYS = Color::Hex(0xFFD76A).WithAlpha(0.85F);
// Richer and denser than the usual backdrop, which turns muddy over a world's colours.
constexpr Color STAGE = Color::Hex(0x5B34D6).WithAlpha(0.9F);
constexpr Color STAGE_FLOOR_TINT = Color::Hex(0x5A84A0);
const Vec2 BANNER_PLACE{0, 256};
// The button and the link below it are 100 apart. Half of the button's height takes 52 of that,
// which leaves 48 down to the middle of the link.
const Vec2 ACTION_PLACE{0, -368};
const Vec2 DECLINE_PLACE{0, -468};
const Vec2 ACTION_SIZE{344, 104};
// From the middle of the dial's picture to the centre of its fan.
const Vec2 DIAL_CENTER{0, -374};

Node Stage() {
    return Backdrop("Background", STAGE).Do(Gradient(STAGE_FLOOR_TINT));
}

// A ribbon before rays. The crest stands behind its upper edge, and the texts pop in later.
Node ResultBanner(Color color, std::vector<Node> crest, std::vector<Node> texts) {
    // The crest has to come before the ribbon to stand behind it, and the texts after it to be
    // readable. The group has no size of its own, so its parts are all placed from one point.
    return Group("Banner", Vec2(0), {Rays("Rays", 680, RAYS).At({0, 88})})
        .Children(std::move(crest))
        .Child(Twinkles("Twinkles", {520, 224}).At({0, 168}))
        .Child(TitleRibbon("Ribbon", "", color, {384, 152}))
        .Child(Group("Texts", std::move(texts)))
        .At(BANNER_PLACE);
}

Node BannerTitle(std::string text) {
    return Label("Text", std::move(text), TextStyle::BANNER)
        .Size({344, 136})
        .At({0, 6})
        .Do(PopIn())
        .Set<Text>([](Text& label) {
            label.fontSize = 54;
            label.lineHeight = 1.04F;
        });
}

// A picture that pops in at a slant, which popping in would otherwise straighten.
Node Tilted(std::string name, std::string_view sprite, float size, Vec2 place, float degrees) {
    // The slant is on the inner icon and the pop-in on the outer group, so the animation never
    // touches the rotation.
    return Group(std::move(name), Vec2(size), {Icon("Icon", sprite, size).Rotation({0, 0, degrees})})
        .At(place)
        .Do(PopIn());
}

// Gives the main buttons of both screens one size and one place. A caller that shows two of them
// at once gets them on top of each other.
Node ActionButton(std::string name, std::string text, ButtonStyle style, std::string_view icon = {}) {
    return PushButton(std::move(name), std::move(text), style, icon)
        .Child(Gleam())
        .Size(ACTION_SIZE)
        .At(ACTION_PLACE)
        .Do(OnChild("Text", FontSize(44)))
        .Do(Fadeable())
        .Do(PopIn(Importance::HIGH));
}

// Has no pop-in of its own. The screen after a normal level adds one, and the bonus screen leaves
// it at a fade.
Node DeclineButton(std::string name, std::string text) {
    return LinkButton(std::move(name), std::move(text))
        .At(DECLINE_PLACE)
        .Do(OnChild("Text", FontSize(32)))
        .Do(Fadeable());
}

// A prize in its own light.
Node Treasure(std::string name, std::string_view sprite, float size) {
    // clang-format off
    return Group(std::move(name), Vec2(size), {
        Icon("Glow", "glow", size * 2.1F, SUNLIGHT.WithAlpha(0.75F)),
        Icon("Icon", sprite, size),
        Twinkles("Twinkles", Vec2(size * 1.3F)),
    });
    // clang-format on
}

// The large star comes last of the three because it overlaps the others: its left edge is at -100,
// and the left star reaches to -72 before its slant. The level number lies on the large star, a
// little below its middle.
Node LevelBanner() {
    // clang-format off
    return ResultBanner(Theme::ALERT, {
        Tilted("LeftStar", "star", 112, {-128, 104}, 18),
        Tilted("RightStar", "star", 112, {128, 104}, -18),
        Tilted("Star", "star", 200, {0, 152}, 0),
    }, {
        BannerTitle(""),
        Label("LevelNumber", TextStyle::BANNER).Size({92, 80}).At({0, 144}).Do(PopIn()),
    });
    // clang-format on
}

// The reward stands to the right of the title and has a fade of its own, so it can appear later
// than the title it belongs to.
Node Perfect() {
    // clang-format off
    return Group("Perfect", {400, 64}, {
        Row("Title", 8, {
            Icon("Crown", "crown", 60),
            InlineLabel("Text", "PERFECT!", TextStyle::TITLE).Do(Tinted(Theme::KEY)),
        }),
        Row("Reward", 4, {InlineLabel("Text", "", TextStyle::BUTTON), Icon("Icon", "gem", 40)})
            .At({196, 0}).Do(Fadeable()),
    }).At({0, 104}).Do(PopIn());
    // clang-format on
}

// The pointer is a group without size at the centre of the fan, with the needle 322 above it.
// Turning the group therefore swings the needle along the arc, and moving the needle's offset
// changes only its distance from the centre.
Node Dial() {
    // Degrees count anticlockwise from straight up, and the label leans with them. At 24 the
    // direction is about (-0.41, 0.91), which puts the label at (-166, -1) from the middle of the
    // picture. At 0 it stands at (0, 34).
    const auto zone = [](std::string name, std::string text, float degrees, float size) {
        const Vec2 direction(-std::sin(Radians(degrees)), std::cos(Radians(degrees)));
        return Label(std::move(name), "<size=70%>x</size>" + std::move(text), TextStyle::TITLE)
            .Size({88, 72})
            .Do(FontSize(size))
            .At(DIAL_CENTER + 408.0F * direction)
            .Rotation({0, 0, degrees});
    };
    // clang-format off
    return Group("Multiplier", {512, 192}, {
        Icon("Dial", "dial", 512),
        Group("Texts", {
            zone("2L", "2", 24, 40), zone("3L", "3", 12, 46), zone("5", "5", 0, 54),
            zone("3R", "3", -12, 46), zone("2R", "2", -24, 40),
        }),
        Group("Pointer", Vec2(0), {Icon("Needle", "dial-needle", 128).At({0, 322})}).At(DIAL_CENTER),
    }).At({0, -152}).Do(PopIn()).With<MultiplierDial>();
    // clang-format on
}

Node InstagramOffer() {
    // Taken from the menu's constant, so that the caption follows when the amount changes there.
    const std::string gems = "+" + std::to_string(WinMenu::INSTAGRAM_OFFER_GEMS);
    // clang-format off
    return Group("InstagramOffer", {
        Panel("Card", {496, 96}, {
            Icon("Icon", "camera", 72).AtLeft(16, 5),
            Paragraph("Text", "Follow us on Instagram!").Size({200, 72}).AtLeft(100, 5).Do(AlignLeft()),
            PushButton("FollowButton", gems, ButtonStyle::NEUTRAL, "gem").Size({168, 72}).AtRight(12, 4)
                .OnClick(&WinMenu::OnInstagramOfferAccepted),
        }).At({0, 8}).Do(Fadeable()),
    }).Do(Fadeable());
    // clang-format on
}

// The pictures are stacked to clear each other: the chest ends at -168, the keys reach from -184
// to -272 before their slant, and the button begins at -316. A larger chest or key needs these
// places changed together.
Node ChestRoomOffer() {
    // clang-format off
    return Group("ChestRoomOffer", {
        Treasure("Chest", "chest", 208).At({0, -64}).Do(PopIn(Importance::SUPER)),
        Tilted("LeftKey", "key", 88, {-96, -228}, 20),
        Tilted("MiddleKey", "key", 88, {0, -228}, 20),
        Tilted("RightKey", "key", 88, {96, -228}, 20),
        ActionButton("ChestRoomButton", "Open chests", ButtonStyle::PRIMARY)
            .OnClick(&WinMenu::OnChestRoomButtonPressed),
    }).Do(Fadeable());
    // clang-format on
}

}  // namespace

// The reward, claim, next and chest room buttons share one place, so no more than one of them can
// be in use at a time. Declining the multiplier runs the same handler as the reward button, and a
// change to that handler reaches both. The pile of gems is a child of the reward button, and comes
// and goes with it.
Node WinMenuLayout() {
    // clang-format off
    return Screen<WinMenu>("WinMenu", {
        Stage().Do(Fadeable()),
        ConfettiCannons(),
        LevelBanner(),
        Perfect(),
        ActionButton("RewardButton", "", ButtonStyle::PRIMARY, "gem")
            .Child(Treasure("Gems", "gem-pile", 200).At({0, 208}).Do(Floating()))
            .OnClick(&WinMenu::OnGetRewardsPressed),
        Dial(),
        ActionButton("ClaimButton", "", ButtonStyle::VIDEO).Child(Icon("Gem", "gem", 56))
            .OnClick(&WinMenu::OnClaimPressed),
        DeclineButton("ClaimNoThanksButton", "").Do(PopIn()).OnClick(&WinMenu::OnGetRewardsPressed),
        ActionButton("NextButton", "Next", ButtonStyle::PRIMARY).OnClick(&WinMenu::OnNextPressed),
        InstagramOffer(),
        // The ranking takes the place of the offer's pictures, and leaves its button free.
        ChestRoomOffer(),
        LeaderboardsLayout(),
    }).With<SafeFit>();
    // clang-format on
}

// Unlike the other screen, this one has a stage that does not fade by itself, and a banner that
// fades as a whole. The places within the collected group are shifted by its own -72, so the
// caption at -64 ends up at -136.
Node BonusWinMenuLayout() {
    // clang-format off
    return Screen<BonusWinMenu>("BonusWinMenu", {
        Stage(),
        ConfettiCannons(),
        ResultBanner(Theme::GEM, {
            Tilted("LeftGem", "gem", 96, {-128, 100}, 18),
            Tilted("RightGem", "gem", 96, {128, 100}, -18),
            Tilted("Crown", "crown", 184, {0, 140}, 0),
        }, {BannerTitle("Bonus Level\nComplete")}).Do(Fadeable()),
        Group("CollectedGroup", Vec2(0), {
            Treasure("Gems", "gem-pile", 216).At({0, 88}).Do(PopIn()),
            Label("Caption", "You collected", TextStyle::BUTTON).At({0, -64}).Do(PopIn()),
            Row("GemGroup", 12, {Icon("Icon", "gem", 72), InlineLabel("Text", "", TextStyle::BANNER).Do(FontSize(80))})
                .At({0, -140}).Do(PopIn()),
        }).At({0, -72}).Do(Fadeable()),
        ActionButton("ClaimButton", "", ButtonStyle::VIDEO).OnClick(&BonusWinMenu::OnClaimPressed),
        DeclineButton("NoThanksButton", "No thanks").OnClick(&BonusWinMenu::OnNoThanksPressed),
    }).With<SafeFit>();
    // clang-format on
}

}  // namespace Daub
