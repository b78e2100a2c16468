/*
 * Works out the number on a tab's badge and shows or hides the badge, remembering between
 * refreshes whether it was showing so that the animations play on a change.
 */
#include "framework/skins/skins_notification_controller.h"

#include "engine/ui/text.h"
#include "framework/core/ui/ui.h"
#include "framework/skins/skins_manager.h"
#include "framework/skins/skins_menu_pages_manager.h"

namespace Daub {

int SkinsNotificationController::GetNotificationCount(std::optional<std::string_view> pack) {
    const int buyable = SkinsMenuPagesManager::IsAnySkinBuyable(pack) ? 1 : 0;
    return SkinsManager::instance->GetNewUnplayedSkinCount(pack) + buyable;
}

void SkinsNotificationController::Refresh(std::string_view packId, bool justOpened) {
    const int count = GetNotificationCount(packId);
    // A count going from 0 to 2 plays the appearance; from 2 to 3 it changes just the text.
    const bool wasShowing = std::exchange(showing, count > 0);
    auto& canvasGroup = Object().Get<CanvasGroup>();
    if (showing) {
        if (!wasShowing) Ui::PlayAppearAnimation(Object());
        canvasGroup.alpha = 1;
        Object().Child<Text>("Text").text = std::to_string(count);
    } else {
        if (wasShowing) Ui::PlayDisappearAnimation(Object());
        if (justOpened) canvasGroup.alpha = 0;
    }
}

}  // namespace Daub
