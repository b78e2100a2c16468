#include "game/scenes/services/service_screens.h"

#include "framework/common_ui/ad_bar.h"
#include "framework/common_ui/message_box.h"
#include "framework/core/ui/ui_decorations.h"
#include "framework/core/ui/wait_overlay.h"
#include "game/scenes/kit/kit.h"

namespace Daub {

// clang-format off
Node AdBarLayout() {
    return Plain("AdBar", Theme::INK)
        .Size({0, Theme::AD_BAR_HEIGHT}).Pivot(Anchor::BOTTOM).At(Anchor::BOTTOM, {0, 0}).FillWidth()
        .With<AdBar>();
}

Node WaitOverlayLayout() {
    return Screen<WaitOverlay>("WaitOverlay", {
        Backdrop(),
        Icon("Spinner", "glyph-spinner", 112).At({0, 32})
            .Set<RotatingUiElement>([](RotatingUiElement& spinner) { spinner.period = 1; }),
        Label("Text", "Loading...", TextStyle::BUTTON).At({0, -64}),
    });
}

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

}  // namespace Daub
