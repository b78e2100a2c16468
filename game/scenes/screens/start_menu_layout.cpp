#include "game/scenes/screens/start_menu_layout.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_relay.h"
#include "framework/common_ui/start_menu.h"
#include "framework/common_ui/start_overlay.h"
#include "framework/core/ui/ui_decorations.h"
#include "framework/progression/challenges_notification_controller.h"
#include "framework/services/social/social_manager.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"
#include "game/scenes/screens/roulette_layout.h"
#include "game/scenes/screens/swipe_gesture.h"
#include "game/services/cloud_save/sign_in_button.h"

namespace Daub {
namespace {

// Empty room above the buttons. The bar hides by its own height, and has the banner's strip to cross as well.
constexpr float BAR_HEADROOM = 160;

// A bar of more buttons than the screen is wide gets smaller, after its row has taken its width.
class FitsScreenWidth final : public Component {
    void LateUpdate() override {
        SceneObject& bar = Object();
        const float width = bar.GetRect().Size().x;
        const float room = bar.Parent()->GetRect().Size().x - 2 * Theme::SCREEN_MARGIN;
        const float scale = width > room ? room / width : 1;
        if (bar.LocalScale().x != scale) bar.SetLocalScale(scale);
    }
};

Node BeatingBadge() {
    return Badge("Badge").With<HeartbeatAnimation>();
}

Node ChallengesBadge() {
    return Group("Invitation", {BeatingBadge()}).Do(Fadeable()).Do(PopIn()).With<ChallengesNotificationController>();
}

// The caption is the name, unless one is given.
Ref<SceneObject> FeatureButton(const std::string& name, std::string_view icon, Color color, Node badge = BeatingBadge(),
                               std::string_view caption = {}) {
    // clang-format off
    return BevelButton(name, color, {
        Icon("Icon", icon, 92).At({0, 24}).Do(Floating()),
        Label("Text", std::string(caption.empty() ? name : caption), TextStyle::SMALL_LIGHT).Size({116, 32})
            .AtBottom(14).Do(Floating()),
        Group("Notifications", {std::move(badge)}).Do(Floating()),
        Group("Lock", {
            Rounded("Plate", Theme::INK, FULLY_ROUND).Size({108, 32}).AtBottom(14),
            Label("Text", TextStyle::SMALL_LIGHT).Size({100, 32}).AtBottom(14),
            Icon("Icon", "lock", 48).At(Anchor::TOP_RIGHT, {-12, -8}),
        }).Do(Floating()),
    }, 0.45F).Size(Hud::FEATURE_SIZE).With<StartMenuBottomButton>().OnLayer(Layer::UI).MakeTemplate();
    // clang-format on
}

StartMenuConfig FeatureButtons() {
    using enum StartMenu::BottomButton;
    return {{
        {RATE, FeatureButton("Rate", "feature-rate", Theme::NEUTRAL)},
        {CHALLENGE, FeatureButton("Challenge", "feature-challenge", Theme::ALERT, ChallengesBadge())},
        {SKINS, FeatureButton("Skins", "feature-skins", Theme::NEUTRAL)},
        {IDLE, FeatureButton("Idle", "feature-idle", Theme::GO)},
        {ROULETTE, FeatureButton("Roulette", "feature-roulette", Theme::GEM, BeatingBadge(), WHEEL_NAME)},
        {REWARD, FeatureButton("Reward", "feature-reward", Theme::NEUTRAL)},
        {MISSIONS, FeatureButton("Missions", "feature-missions", Theme::GO)},
    }};
}

Node ButtonsBar() {
    return Group("ButtonsBar", {0, Hud::FEATURE_SIZE.y + BAR_HEADROOM})
        .Pivot(Anchor::BOTTOM)
        .At(Anchor::BOTTOM, {0, Hud::FEATURE_BAR_Y})
        .Set<HorizontalLayout>([](HorizontalLayout& row) {
            row.spacing = Theme::GAP;
            row.padding.top = BAR_HEADROOM;
            row.fitWidth = true;
        })
        .With<FitsScreenWidth>();
}

// A shade that rises from the banner's strip to the top of the bar, and no further: the maze begins there.
Node BottomBar() {
    return Plain("BottomBar", Theme::INK.WithAlpha(0.3F))
        .Do(Gradient(Colors::WHITE.WithAlpha(0)))
        .Size({0, Hud::FEATURE_BAR_Y + Hud::FEATURE_SIZE.y})
        .AtBottom(0)
        .FillWidth()
        .Scale({1, -1, 1});
}

Node Gesture() {
    const Node stroke = Rounded("Stroke", Theme::ALERT, FULLY_ROUND).Set<Image>([](Image& image) {
        image.fill = Image::Fill::HORIZONTAL;
    });
    // clang-format off
    return Group("Gesture", {296, 28}, {
        Rounded("Track", Colors::WHITE.WithAlpha(0.75F), FULLY_ROUND).Fill(Margin::All(-6)),
        stroke,
        Icon("Hand", "hand", 120).Pivot({0.5F, 0.88F}).At(Anchor::LEFT, {0, 0}),
    }).Do(Fadeable()).With<SwipeGesture>();
    // clang-format on
}

// Only its words catch the pointer, and they leave the maze in view.
Node Invitation() {
    // clang-format off
    return SafeArea("StartOverlay", {
        Label("Text", "Swipe\nto paint!", TextStyle::TITLE).Size(Hud::START_WORDS_SIZE).AtTop(Hud::START_WORDS_Y)
            .Do(FontSize(34)).Do(Tinted(Theme::KEY.Lighter(0.3F)))
            .Set<Text>([](Text& label) { label.lineHeight = 1; }).Do(BlocksPointer()),
        Gesture().AtBottom(208),
    }).With<PointerRelay>().With<StartOverlay>().Inactive();
    // clang-format on
}

Node CornerButton(std::string name, std::string_view icon, int column, int row) {
    return RoundButton(std::move(name), icon, ButtonStyle::NEUTRAL, Hud::ROW_HEIGHT)
        .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(column, row))
        .Do(InSafeArea())
        .Do(PopIn());
}

// Under the share button, or under the settings where no profile button stands there.
Node SignIn() {
    const int column = SocialManager::HasInstagramProfile() ? 1 : 0;
    // clang-format off
    return CornerButton("SignInButton", "glyph-cloud", column, 1).Children({
        Label("Text", "Sign in", TextStyle::SMALL_LIGHT).Size({80, 32}).At({0, -26}).Do(Fadeable()),
        Icon("Wait", "glyph-spinner", 64).At({0, 3}).Do(Fadeable(0))
            .Set<RotatingUiElement>([](RotatingUiElement& spinner) { spinner.period = 1; }),
    }).With<SignInButton>().OnClick(&SignInButton::OnPressed);
    // clang-format on
}

}  // namespace

Node StartMenuLayout() {
    // clang-format off
    return Group("StartMenu", {
        BottomBar(),
        Invitation(),
        ButtonsBar(),
        CornerButton("SettingsButton", "glyph-settings", 0, 0).OnClick(&StartMenu::OnSettingsButtonPressed),
        CornerButton("ShareButton", "glyph-share", 1, 0).OnClick(&StartMenu::OnShareButtonPressed),
        CornerButton("InstagramButton", "glyph-camera", 0, 1).Do(SkinColor(Theme::ALERT))
            .OnClick(&StartMenu::OnInstagramButtonClicked)
            .Do([](SceneObject& button) { button.SetActive(SocialManager::HasInstagramProfile()); }),
        SignIn(),
    }).Do(Fadeable()).With<StartMenu>(FeatureButtons());
    // clang-format on
}

}  // namespace Daub
