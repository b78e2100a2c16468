/*
 * Checks how the desktop opens links and shares. Links are judged by the log lines they leave, and
 * sharing by the sheet that UseRealSheet puts in place of the driver's own service, which shows
 * the message and, if there is one, the picture.
 */
#include <gmock/gmock.h>

#include "framework/core/debug/tunable_manager.h"
#include "framework/services/social/social_manager.h"
#include "game/scenes/services/desktop_views.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/links.h"
#include "platform/services.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

class DesktopSharingTest : public GameTest {
protected:
    void UseRealSheet() {
        ProvideService<ShareSheet>(std::make_shared<DesktopShareSheet>(OutsideEffects::CARRY_OUT, ShareSheetLayout));
    }
};

TEST_F(DesktopSharingTest, OnlyWebAndStoreLinksWithAnAddressAreOpened) {
    Play("enter");
    std::vector<std::string> opened;
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.starts_with("Open link")) opened.emplace_back(line);
    });
    for (const char* url :
         {"file:///etc/passwd", "--help", "", "ssh://a.example", "https://a.example/", "market://x"}) {
        Service<LinkOpener>().OpenUrl(url);
    }
    // Refused links pass silently, the empty one included; the notice is only for a web link
    // without a host.
    EXPECT_FALSE(IsShown("NoAddressNotice"));

    // As a web site's link is while its host is not set.
    Service<LinkOpener>().OpenUrl("https:///daub/");
    Play("until shown NoAddressNotice\nuntil hidden NoAddressNotice");
    // Compared last, so that it also proves that the link without a host was not opened.
    EXPECT_THAT(opened, testing::ElementsAre("Open link https://a.example/", "Open link market://x"));
}

TEST_F(DesktopSharingTest, TheSheetShowsWhatIsSharedAndKeepsTheInputFromTheGame) {
    Play("enter");
    SocialManager::instance->ShareSimple();
    Play("wait 1");
    EXPECT_FALSE(IsShown("ShareSheet")) << "the driver only logs a share";

    UseRealSheet();
    SocialManager::instance->ShareSimple();
    // The drag runs over the lower part of the screen while the sheet is open. The phase checked
    // after closing shows that it started no level.
    Play("until shown ShareSheet/Picture\ndrag 0.3 0.9 0.7 0.9 0.1");
    EXPECT_EQ(Play("text ShareSheet/Message"), SocialManager::GetShareText());
    Play("tap ShareSheet/CloseButton\nuntil hidden ShareSheet 0.1");
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");

    // Sharing the tunables sends text alone: the value 2 appears with two decimals, and there is
    // no picture.
    TunableManager::instance->AddTunable("Speed", nullptr, 2, 0, 5);
    Play("wait 0.1\ntap Tunables/ShareButton");
    EXPECT_THAT(Play("text ShareSheet/Message"), testing::EndsWith("Speed: 2.00"));
    EXPECT_FALSE(IsShown("ShareSheet/Picture"));
    Play("key Escape\nuntil hidden ShareSheet 0.1");
}

}  // namespace
}  // namespace Daub
