/*
 * Builds the views for an ad bar, a wait overlay, a message box, a promotion card and a lost
 * connection. Each layout attaches the component that runs it, and the buttons and the card call
 * that component's methods. The texts given here are fixed captions, while those that change start
 * out empty.
 */
#include "game/scenes/services/service_screens.h"

#include "engine/ui/raw_image.h"
#include "framework/common_ui/ad_bar.h"
#include "framework/common_ui/message_box.h"
#include "framework/core/ui/ui_decorations.h"
#include "framework/core/ui/wait_overlay.h"
#include "framework/cross_promotion/maelin_ad.h"
#include "framework/services/connectivity/no_internet_overlay.h"
#include "game/scenes/kit/kit.h"

namespace Daub {

// clang-format off
Node AdBarLayout() {
    // The size sets the height alone, since the width comes from filling the parent. The wordmark
    // is placed from the top edge, half the standard height down.
    return Plain("AdBar", Theme::INK)
        .Size({0, Theme::AD_BAR_HEIGHT}).Pivot(Anchor::BOTTOM).At(Anchor::BOTTOM, {0, 0}).FillWidth()
        // Seen until a banner covers it.
        .Child(Wordmark().At(Anchor::TOP, {0, -Theme::AD_BAR_HEIGHT / 2}))
        .With<AdBar>();
}

// Has no button, so the player cannot close it. The box skips the pop-in that the other panels
// here keep.
Node WaitOverlayLayout() {
    return Screen<WaitOverlay>("WaitOverlay", {
        Backdrop(),
        Panel("Box", {272, 256}, {
            Icon("Spinner", "glyph-spinner", 112, Theme::NEUTRAL).At({0, 32})
                .Set<RotatingUiElement>([](RotatingUiElement& spinner) { spinner.period = 1; }),
            Label("Text", "Loading...", TextStyle::HEADING).Size({224, 48}).At({0, -64}),
        }).Do(NoPopIn()),
    });
}

// The margins leave the text 400 by 136 in the box, with the larger one keeping it clear of the
// button. Without NoTags, a message with angle brackets could be read as markup.
Node MessageBoxLayout() {
    return Screen<MessageBox>("MessageBox", {
        Backdrop(),
        Panel("Box", {480, 336}, {"Oops!", Theme::ALERT}, {
            Paragraph("Text", "", TextStyle::HEADING).Fill({40, 64, 40, 136}).Do(NoTags()),
            PushButton("CloseButton", "OK").AtBottom(40).OnClick(&MessageBox::Hide),
        }),
    });
}
// clang-format on

Node CrossPromotionCardLayout() {
    // clang-format off
    return Card("MaelinAd", {184, 264}, {
        Rounded("VideoParent", Theme::INK, 6).Size({160, 160}).AtTop(12).Children({
            Group("Video").Fill(Margin::All(3)).With<RawImage>().With<VideoPlayer>(),
            Rounded("AdMark", Theme::INK, 6).Size({44, 28}).Inside(Anchor::TOP_LEFT, {0, 0})
                .Child(Label("Text", "Ad", TextStyle::SMALL_LIGHT).Fill()),
        }),
        Label("Name").Size({164, 32}).AtTop(174).Do(Clipped()),
        Rounded("Play", Theme::GO, FULLY_ROUND).Size({128, 36}).AtBottom(18)
            .Child(Label("Text", "Play", TextStyle::LIGHT).Fill()),
    }, Theme::PAPER)
        .Inside(Anchor::BOTTOM_LEFT, {Theme::SCREEN_MARGIN, 224}).Do(InSafeArea())
        .Do(Fadeable()).Do(Pressable()).With<MaelinAd>().OnClick(&MaelinAd::OnClick).Inactive();
    // clang-format on
}

// The component sits on the root, outside the group that fades, so the root stays in place while
// the elements are hidden. They start at zero opacity, which keeps the overlay from showing at
// start-up. There is no button: the overlay goes when the component takes it away.
Node NoInternetLayout() {
    // Above the game's screens, and below the transition.
    constexpr int CANVAS_ORDER = 40;
    // clang-format off
    return Node("NoInternetOverlay", {
        OverlayCanvas("NoInternetCanvas", CANVAS_ORDER, {
            Group("Elements", {
                Backdrop(),
                Panel("Box", {480, 480}, {"No connection", Theme::ALERT}, {
                    Icon("Icon", "no-connection", 176).AtTop(72),
                    Paragraph("Text", "Check your Internet connection. The game goes on as soon as it is back.")
                        .Size({400, 104}).AtTop(256),
                    Icon("Spinner", "glyph-spinner", 64, Theme::NEUTRAL).AtBottom(40)
                        .Set<RotatingUiElement>([](RotatingUiElement& spinner) { spinner.period = 1.2F; }),
                }),
            }).Do(Fadeable(0)),
        }),
    }).With<NoInternetOverlay>();
    // clang-format on
}

}  // namespace Daub
