/*
 * Runs the game against the desktop ad simulation and checks what reaches the player, the game and
 * analytics. A test first sets options and conditions, which the prepare hook hands to DesktopAds
 * together with a new FakeAnalytics; scripts passed to Play then drive the game. Request collects
 * the callbacks of rewarded ads in `outcomes`, and CountOf searches the events that the fake
 * recorded. A test that changes the conditions in a running game writes to DesktopAds::Current(),
 * because the fixture's own copy is read only by the hook.
 */
#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/services/ads/ad_manager.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_mediation_adapter.h"
#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_test.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Conditions = DesktopAds::Conditions;

class AdsTest : public GameTest {
protected:
    // The hook copies `conditions` as a game is prepared, so a test has to fill them before that.
    // The new fake also starts the event counts from zero, which lets a loop over restarts expect
    // the same count in every round.
    AdsTest() {
        options.prepare = [this] {
            analytics = std::make_shared<FakeAnalytics>();
            ProvideService<AnalyticsClient>(analytics);
            DesktopAds::Current().conditions = conditions;
        };
    }

    // Past the second round of loads: the first comes before the client is ready.
    void StartAndLoad() { Play("enter\nwait 7"); }

    // The callbacks copy the placement because they may run long after this call has returned.
    // They append, so `outcomes` holds the order in which requests ended, not the order in which
    // they were made.
    void Request(const std::string& placement = "skip-level") {
        AdManager::instance->ShowRewardedAd(
            placement, [=, this] { outcomes.push_back("paid " + placement); },
            [=, this] { outcomes.push_back("failed " + placement); });
    }

    std::string Message() { return IsShown("MessageBox") ? Play("text MessageBox/Box/Text") : "no message"; }
    // Matches whole lines only: "RewardedAd:SkipLevel:Start" looks for
    // "Monetization:RewardedAd:SkipLevel:Start 1".
    int CountOf(const std::string& event) const {
        return static_cast<int>(std::ranges::count(analytics->events, "Monetization:" + event + " 1"));
    }

    // Starts the level, goes to the one that the console command names, and answers which ad came between.
    std::string AdAfterPlaying(const std::string& command) {
        Play("enter\nwait 6");
        // Raised directly, so the level counts as played without any tap. Tests that go through
        // AdAfter alone leave this out to skip a level unplayed.
        EventManager::Call<Events::Progression::Start>();
        return AdAfter(command);
    }
    std::string AdAfter(const std::string& command) {
        Play("console " + command + "\nwait 2");
        return State("ad");
    }

    Conditions conditions;
    std::shared_ptr<FakeAnalytics> analytics;
    std::vector<std::string> outcomes;
};

TEST_F(AdsTest, ARewardedVideoEndsInOneCallbackAndTheRightMessage) {
    struct Case {
        const char* name;
        Conditions conditions;
        const char* script;
        const char* outcome;
        const char* message;
    };
    // Empty conditions are the defaults, so the first three cases differ in their script alone. An
    // empty script leaves just the wait that is added to it below.
    const Case cases[] = {
        {"watched", {}, "ad finish", "paid", "no message"},
        {"closed early", {}, "wait 2.8\nad abort", "failed", "Please watch the ad completely"},
        {"left by the back key", {}, "wait 1\nkey Escape", "failed", "Please watch the ad completely"},
        {"failing", {.showing = Conditions::Showing::FAILS}, "", "failed", "no message"},
        {"throwing", {.showing = Conditions::Showing::THROWS}, "", "failed", "no message"},
        {"missing", {.hasFill = false}, "", "failed", "Please try again later"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        conditions = test.conditions;
        outcomes.clear();
        Restart();
        StartAndLoad();
        // With scaled time almost at a standstill, the 5 seconds waited below amount to 0.005
        // scaled ones. An ad, overlay or callback that ran on scaled time would not be done before
        // the checks.
        Time::SetScale(0.001F);
        Request();
        Play(std::string(test.script) + "\nwait 5");
        // Comparing the whole list proves that exactly one callback came: a second one, or one of
        // the other kind, would fail here.
        EXPECT_THAT(outcomes, ElementsAre(std::string(test.outcome) + " skip-level"));
        EXPECT_EQ(Message(), test.message);
        EXPECT_FALSE(IsShown("WaitOverlay"));
        EXPECT_EQ(CountOf("RewardedAd:SkipLevel:Start"), 1);
        // One side is made a std::string so that the texts are compared and not two pointers.
        EXPECT_EQ(CountOf("RewardedAd:SkipLevel:Finish"), test.outcome == std::string("paid") ? 1 : 0);
    }
}

TEST_F(AdsTest, ARequestMadeMeanwhileFailsAndTheFirstGoesOn) {
    // Loads this slow leave no video ready after StartAndLoad, so the first request has to wait
    // behind the overlay.
    conditions.loadSeconds = 5;
    StartAndLoad();
    ASSERT_FALSE(AdManager::instance->IsRewardedAdReady());
    Request("roulette");
    Request("while-waiting");
    // The back key must not dismiss the wait, as the first request is still to be served.
    Play("wait 0.5\nkey Escape");
    EXPECT_TRUE(IsShown("WaitOverlay"));
    Play("until ad rewarded 3");
    Request("while-showing");
    Play("ad finish\nwait 1");
    EXPECT_FALSE(IsShown("WaitOverlay"));
    // Shows that the refused requests left nothing blocked once the first had ended.
    Request("afterwards");
    Play("ad finish");
    // The refusals come before "paid roulette" although that request was made first: they fail
    // while it is still waiting or showing.
    EXPECT_THAT(outcomes,
                ElementsAre("failed while-waiting", "failed while-showing", "paid roulette", "paid afterwards"));
}

TEST_F(AdsTest, AZoneAsksAgainAfterAShowAndAfterALoadThatNeverAnswers) {
    const auto requests = [this] {
        return CountOf("RewardedAd:Rewarded1:Request") + CountOf("RewardedAd:Rewarded2:Request") +
               CountOf("RewardedAd:Rewarded3:Request");
    };
    StartAndLoad();
    // Three zones asked in two rounds make 6 requests. The single load of the third zone shows
    // that just one of its requests was answered.
    EXPECT_EQ(requests(), 6);
    EXPECT_EQ(CountOf("RewardedAd:Rewarded3:Load"), 1);
    // The cast to a reference throws if another adapter is in place, so the test cannot pass on
    // the wrong one.
    EXPECT_EQ(dynamic_cast<DesktopMediationAdapter&>(Service<MediationAdapter>()).UserConsent(), false);

    // From here no load answers within the test. The seventh request follows the show and is still
    // the last one after 0.4 + 19.5 = 19.9 seconds; by 26.4 seconds the zone has stopped waiting
    // for it and asked an eighth time.
    DesktopAds::Current().conditions.loadSeconds = 1000;
    Request();
    Play("wait 0.4");
    EXPECT_EQ(requests(), 7);
    Play("wait 19.5");
    EXPECT_EQ(requests(), 7);
    Play("wait 6.5");
    EXPECT_EQ(requests(), 8);
}

TEST_F(AdsTest, NoTouchOrKeyReachesTheGameBehindAnAd) {
    StartAndLoad();
    Request();
    // The drag, the tap and P arrive while the ad is up; Escape then closes it. The phase tells
    // whether a touch started the level, and the file whether P took a screenshot.
    Play("drag 0.3 0.5 0.7 0.5 0.1\ntap 0.5 0.95\nkey P\nwait 3\nkey Escape\nwait 1");
    EXPECT_EQ(State("ad"), "none");
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");
    EXPECT_FALSE(Disk::FileExists(dataDir.Path() + "/Screenshots/Screenshot-1.png"));

    // The back key that closes an ad does not also close what lies behind it, and the next one closes only the box.
    const std::string screens = State("screens");
    // Two errors in a row end in one box with the later text, so a single back key is enough to
    // clear it. The video is closed after 3.1 seconds, late enough that no message about watching
    // it completely replaces that text.
    AdManager::OnAdError(AdError::TRY_LATER);
    AdManager::OnAdError(AdError::NO_INTERNET);
    Request();
    Play("wait 3.1\nkey Escape\nwait 1");
    EXPECT_EQ(Message(), "No Internet connection");
    Play("key Escape\nwait 1");
    EXPECT_EQ(Message(), "no message");
    EXPECT_EQ(State("screens"), screens);
}

TEST_F(AdsTest, ASkipWhoseVideoCannotStartLetsTheLevelGoOn) {
    conditions.showing = Conditions::Showing::THROWS;
    StartAndLoad();
    Play("tap 0.5 0.5\nwait 1\ntap SkipButton\nwait 1");
    // Scale 1 and the PLAYING phase show that the failed video left nothing paused; level 1 shows
    // that the skip was not granted.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State("phase"), "PLAYING");
    EXPECT_EQ(Number("level"), 1);
}

TEST_F(AdsTest, AnInterstitialFollowsEveryLevelPlayedFromTheThirdOn) {
    // What counts is the level just played: the ad on the way to level 4 follows level 3, while
    // those after levels 1 and 2 are held back.
    EXPECT_EQ(AdAfterPlaying("level 2"), "none");
    EXPECT_EQ(AdAfterPlaying("level 3"), "none");
    EXPECT_EQ(AdAfterPlaying("level 4"), "interstitial");
    Play("enter\nwait 6");
    EXPECT_EQ(AdAfter("level 5"), "none") << "no level was played";
    EXPECT_EQ(AdAfterPlaying("bonus 1"), "none");
    // The ad before level 6 was loaded while there was still fill. The load after it finds
    // nothing, so the way to level 7 has none.
    DesktopAds::Current().conditions.hasFill = false;
    EXPECT_EQ(AdAfterPlaying("level 6"), "interstitial");
    EXPECT_EQ(AdAfterPlaying("level 7"), "none") << "none is loaded";
    DesktopAds::Current().conditions.hasFill = true;
    EXPECT_EQ(AdAfterPlaying("level 8"), "interstitial");
    // The three on the way to levels 4, 6 and 8.
    EXPECT_EQ(CountOf("InterstitialAd:Start"), 3);
}

TEST_F(AdsTest, AnIntervalHoldsInterstitialsBackAndAVideoRestartsIt) {
    // Start level 1 takes the level rule out of play, so the interval alone decides. The try right
    // after the video comes some 6 seconds into the new interval, the last one at about 6 + 2 + 20
    // + 6 = 34, past the 30.
    options.settings = {"ads.interstitialInterval=30", "ads.interstitialStartLevel=1"};
    EXPECT_EQ(AdAfterPlaying("level 1"), "none");
    Play("wait 30");
    Request();
    Play("ad finish");
    EXPECT_EQ(AdAfterPlaying("level 1"), "none");
    Play("wait 20");
    EXPECT_EQ(AdAfterPlaying("level 1"), "interstitial");
}

TEST_F(AdsTest, TheBannerGivesWayOnEverySecondLevelOnlyOnGooglePlay) {
    for (const std::string store : {"GOOGLE_PLAY", "MYKET"}) {
        SCOPED_TRACE(store);
        options.settings = {"app.targetStore=" + store};
        Restart();
        StartAndLoad();
        // StartAndLoad gives the first init and each reset the next one, so on Google Play the
        // banner shows at 1, 3 and 5 and is away at 2 and 4.
        for (int init = 1; init <= 5; ++init) {
            EXPECT_EQ(IsShown("BannerAd"), store == "MYKET" || init % 2 == 1) << init;
            Play("console reset\nwait 2");
        }
        const std::string tree = Play("tree");
        // Equal positions mean at most one banner in the tree; with none there, both searches give
        // npos.
        EXPECT_EQ(tree.find("BannerAd"), tree.rfind("BannerAd")) << "a replaced banner is released";
    }
}

TEST_F(AdsTest, TheBarAndTheBannerKeepClearOfTheBottomInsetOnce) {
    options.size = {1080, 1920};
    options.safeInsets.bottom = 30;
    StartAndLoad();
    Play("console reset\nwait 2");
    const UiRect& strip = ObjectView::Require("BannerAd/Strip").GetRect();
    // At this screen size the inset of 30 comes out as 20 in the strip's units. The bar must end
    // exactly at the strip's top edge; an inset added twice would make it taller.
    EXPECT_FLOAT_EQ(strip.OffsetMin().y, 20);
    EXPECT_FLOAT_EQ(ObjectView::Require("AdBar").GetRect().Size().y, strip.OffsetMax().y);
}

TEST_F(AdsTest, WithAdsOffNoneIsEverDrawn) {
    options.settings = {"app.ads=false"};
    Play("enter\nconsole level 5\nwait 2");
    EXPECT_EQ(AdAfterPlaying("level 6"), "none");
    Request();
    // Even with ads off the request is not refused at once: it fails between 2.9 and 3.4 seconds
    // after it was made.
    Play("wait 2.9");
    EXPECT_THAT(outcomes, IsEmpty());
    Play("wait 0.5");
    EXPECT_THAT(outcomes, ElementsAre("failed skip-level"));
    EXPECT_EQ(Message(), "Please try again later");
    for (const char* name : {"FullScreenAd", "BannerAd", "AdBar"}) EXPECT_FALSE(IsShown(name)) << name;
}

TEST_F(AdsTest, OnlyTheExactRemoteValueClosesTheAppAndNothingUnsavedIsLost) {
    Play("enter");
    // Its file would be written at the end of the next frame, which never comes.
    EventManager::Call(Events::Progression::AddGems(25));
    // The near misses in case, in a trailing space and in value come first, so each is checked
    // before any quit has been requested.
    for (const std::string value : {"Unlimited", "unlimited ", "0", "unlimited"}) {
        analytics->remoteValues["ad_max"] = value;
        EventManager::Call<Events::Analytics::RemoteConfigReceived>();
        EXPECT_EQ(Engine::IsQuitRequested(), value == "unlimited") << value;
    }
    Restart();
    Play("enter");
    EXPECT_EQ(Number("gems"), 25);
}

TEST_F(AdsTest, ZonesHaveTheirUnitsAndTheirNamesInAnalytics) {
    Play("enter");
    const AdProviderInterfaceBase& provider = *AdProviderInterfaceBase::instance;
    EXPECT_EQ(provider.GetZoneId("interstitial-video"), "local/interstitial");
    EXPECT_EQ(provider.GetZoneId("rewarded-3"), "local/rewarded-3");
    // A zone without a unit gives this text, not an empty one.
    EXPECT_EQ(provider.GetZoneId("rewarded-4"), "undefined");
    // Hyphens part the words; each gets a capital and goes on in small letters. That is why
    // "skip-level" is counted as "SkipLevel" in the tests above.
    EXPECT_EQ(AdManager::GetAdZoneNameCamelCase("daily-missions-skip-all"), "DailyMissionsSkipAll");
    EXPECT_EQ(AdManager::GetAdZoneNameCamelCase("rOULETTE"), "Roulette");
}

}  // namespace
}  // namespace Daub
