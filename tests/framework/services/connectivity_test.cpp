/*
 * Checks when the overlay for a lost connection comes and goes, with two loopback servers as the
 * probed websites. The first one listed is stopped from the start, so a connection can be proved
 * only by the second, which the tests stop and start.
 */
#include "framework/core/events/message_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

namespace Daub {
namespace {

class ConnectivityTest : public GameTest {
protected:
    ConnectivityTest() {
        deadSite.Stop();
        options.settings = {"app.ads=false", "app.targetStore=MYKET", "app.requireInternetConnection=true",
                            fmt::format(R"(connectivity.websites=["{}","{}"])", deadSite.Url(), site.Url())};
    }

    // An error page proves a connection as well as any.
    static LoopbackServer::Answer Busy(const LoopbackServer::Request&) { return {.status = 503, .body = "busy"}; }

    LoopbackServer site{Busy};
    LoopbackServer deadSite{Busy};
    static constexpr const char* OVERLAY = "NoInternetCanvas/Elements";
};

TEST_F(ConnectivityTest, TheOverlayComesAtALevelStartAndGoesWithTheServersReturn) {
    Play("enter");
    site.Stop();
    // Long enough for the loss to be noticed, yet the overlay must not break into the screen
    // before a level starts.
    Play("wait 21");
    EXPECT_FALSE(IsShown(OVERLAY));
    Play("key R\nwait 2\ntap 0.5 0.5");
    EXPECT_TRUE(IsShown(OVERLAY));
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");

    site.Start();
    Play("wait 1.5\ntap 0.5 0.5");
    EXPECT_FALSE(IsShown(OVERLAY));
    EXPECT_EQ(State("phase"), "PLAYING");
}

TEST_F(ConnectivityTest, AQueryThinsItOutByLevel) {
    site.Stop();
    Game();
    // With the answer 1, level 1 stays free of the overlay and level 2 shows it, though the
    // servers are equally dead for both.
    MessageManager::Listen("NoInterentPopupLevel", [] { return 1; });
    Play("wait 5");
    EXPECT_FALSE(IsShown(OVERLAY));
    Play("console level 2\nwait 2");
    EXPECT_TRUE(IsShown(OVERLAY));
}

TEST_F(ConnectivityTest, NothingIsProbedUnlessAConnectionIsRequired) {
    // Appended after the fixture's MYKET, so this later value for the same key takes effect. The
    // connection is still marked as required; the store alone turns the probing off.
    options.settings.emplace_back("app.targetStore=UNDEFINED");
    Play("enter");
    EXPECT_TRUE(site.Requests().empty());
}

}  // namespace
}  // namespace Daub
