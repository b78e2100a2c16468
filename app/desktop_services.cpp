/*
 * Registers a desktop implementation for each outside service that the game uses. Links, the share
 * sheet, notifications and haptics are given `effects`, the caller's choice about acting outside
 * the program; the others are made without it. Layouts defined with the game's scenes are passed
 * in here, which joins the two sides in one place.
 */
#include "app/desktop_services.h"

#include "game/scenes/services/desktop_views.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_app_task.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/desktop_in_app_review.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_mediation_adapter.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/folder_games_service.h"
#include "platform/services.h"

namespace Daub {

void ProvideDesktopServices(OutsideEffects effects) {
    // The interface is named explicitly in each call, because make_shared alone yields a pointer
    // to the desktop class.
    ProvideService<AdsClient>(
        std::make_shared<DesktopAds>(DesktopAds::Layouts{RewardedAdLayout, InterstitialAdLayout, BannerAdLayout}));
    ProvideService<MediationAdapter>(std::make_shared<DesktopMediationAdapter>());
    ProvideService<LinkOpener>(std::make_shared<DesktopLinks>(effects, NoAddressNoticeLayout));
    ProvideService<ShareSheet>(std::make_shared<DesktopShareSheet>(effects, ShareSheetLayout));
    ProvideService<NotificationsClient>(std::make_shared<DesktopNotifications>(effects));
    ProvideService<InAppReview>(std::make_shared<DesktopInAppReview>());
    ProvideService<AnalyticsClient>(std::make_shared<DesktopAnalytics>());
    ProvideService<AppTask>(std::make_shared<DesktopAppTask>());
    ProvideService<GamesService>(std::make_shared<FolderGamesService>());
    ProvideService<HapticsClient>(std::make_shared<DesktopHaptics>(effects));
}

}  // namespace Daub
