/*
 * Builds five canvases: two full-screen ads, a banner, a share sheet and a short notice. The two
 * large ads come from one layout, with a flag for the video's status. The layouts bind no click
 * handlers and leave the changing texts empty, so code that drives them depends on the names of
 * the nodes.
 */
#include "game/scenes/services/desktop_views.h"

#include "engine/ui/raw_image.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

// The banner goes behind the transition between levels. The others cover it, and the developer's console too.
constexpr int BANNER_ORDER = 10;
// The full-screen ads, the sheet and the notice share this value, so it does not settle which of
// them lies on top of another.
constexpr int COVERING_ORDER = 220;

// clang-format off
Node AdTag(Color color) {
    return Rounded("Tag", color, 10).Size({56, 36}).Child(Label("Text", "Ad").Fill().Do(Tinted(Theme::INK)));
}

// The countdown and the line for the earned reward take the same place, and one has to be hidden
// while the other shows.
Node VideoStatus() {
    return Group("Video", {400, 112}, {
        ProgressBar("Progress", {400, 24}, Theme::VIDEO).AtTop(0),
        Row("Countdown", 8, {
            InlineLabel("Text", "Reward in", TextStyle::HEADING),
            InlineLabel("Seconds", "", TextStyle::HEADING),
        }).At({0, -16}),
        Row("Rewarded", 12, {
            Icon("Icon", "check-badge", 48),
            InlineLabel("Text", "Reward earned", TextStyle::HEADING),
        }).At({0, -16}),
    });
}

// An interstitial has no video to wait for, so its card is shorter by the status and its gap, and the card with its
// button stays in the middle of the screen.
Node FullScreenAdLayout(bool isVideo) {
    std::vector<Node> content = {
        Well("Poster", {432, 360}, {
            Rays("Rays", 344),
            Icon("Splat", "splat", 96, Theme::KEY).At({-152, 112}),
            Icon("Splat", "splat", 80, Theme::GO).At({160, -120}).Rotation({0, 0, 140}),
            Icon("Picture", "paint-bucket", 224),
        }, Theme::NEUTRAL.Lighter(0.3F)),
        Label("Headline", "A short break", TextStyle::HEADING).Size({432, 48}).Do(FontSize(40)),
    };
    if (isVideo) content.push_back(VideoStatus());
    // The difference of 144 is the status, 112 high, and the column's gap of 32. The button below
    // follows the card's lower edge: its middle is at -400 with a video, and at -328 without.
    const float cardHeight = isVideo ? 720 : 576;
    return OverlayCanvas("FullScreenAd", COVERING_ORDER, {
        Backdrop("Backdrop", Theme::INK),
        Panel("Card", {496, cardHeight}, {
            AdTag(Theme::VIDEO).Inside(Anchor::TOP_LEFT, {32, 32}),
            Column("Content", 32, std::move(content)).At({0, -24}),
            CloseButton(),
        }).At({0, 56}),
        PushButton("ContinueButton", "Continue").At({0, 56 - (cardHeight / 2) - 96}),
    });
}

}  // namespace

Node RewardedAdLayout() {
    return FullScreenAdLayout(true);
}

Node InterstitialAdLayout() {
    return FullScreenAdLayout(false);
}

// Has the height of the game's own ad bar, to cover it. The strip catches the pointer, so that a
// tap on it does not reach the game behind.
Node BannerAdLayout() {
    return OverlayCanvas("BannerAd", BANNER_ORDER, {
        Plain("Strip", Theme::INK)
            .Size({0, Theme::AD_BAR_HEIGHT}).Pivot(Anchor::BOTTOM).At(Anchor::BOTTOM, {0, 0}).FillWidth()
            .Do(InSafeArea()).Do(BlocksPointer())
            .Child(Row("Content", Theme::GAP, {
                AdTag(Theme::SOFT_INK.Lighter(0.35F)),
                InlineLabel("Text", "Thanks for playing", TextStyle::CAPTION).Do(Tinted(Theme::MIST)),
            })),
    }).Do(AdjustedToSafeArea());
}

Node ShareSheetLayout() {
    return OverlayCanvas("ShareSheet", COVERING_ORDER, {
        Backdrop(),
        Panel("Sheet", {528, 736}, {"Share"}, {
            Node("Picture").Size({224, 224}).AtTop(80).With<RawImage>(),
            Well("Paper", {464, 224}, {Paragraph("Message").Fill(Margin::All(16)).Do(NoTags())}).AtTop(328),
            Label("Copied", "Copied to the clipboard", TextStyle::CAPTION).Size({464, 32}).AtTop(564),
            PushButton("CloseButton", "Close", ButtonStyle::NEUTRAL).Size({224, 88}).AtBottom(40, -120),
            PushButton("CopyButton", "Copy", ButtonStyle::PRIMARY, "glyph-copy").Size({224, 88}).AtBottom(40, 120),
        }),
    });
}

// Has no button and no backdrop, so whoever shows it must also take it away.
Node NoAddressNoticeLayout() {
    return OverlayCanvas("NoAddressNotice", COVERING_ORDER, {
        Rounded("Pill", Theme::INK.WithAlpha(0.92F), FULLY_ROUND).Size({448, 64}).AtTop(216)
            .Child(Label("Text", "No address is set for this link", TextStyle::LIGHT).Fill({24, 0, 24, 0})),
    });
}
// clang-format on

}  // namespace Daub
