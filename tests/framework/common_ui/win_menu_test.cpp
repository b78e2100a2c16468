/*
 * Follows a won level to its payment: the win menu with its swinging multiplier, the offers after
 * it, the bonus menu and the rating window. A win is sent as an event, the script or a direct call
 * presses the buttons, and the gems and the log of earnings show what was paid. Many tests call
 * the menu's handlers directly after a press, because a late or second press must not pay again.
 * Timing is checked closely, since the parts of a menu appear one after another.
 */
#include "framework/common_ui/win_menu.h"

#include "engine/ui/text.h"
#include "framework/common_ui/bonus_win_menu.h"
#include "framework/common_ui/multiplier_dial.h"
#include "framework/common_ui/rate_offer.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/social/offer_manager.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class WinMenuTest : public ResultTest {
protected:
    // The 10 is added for a perfect win, so the usual reward is 22 + 10 = 32 and the multiples are
    // 64, 96 and 160. A win that is not perfect pays 22.
    void Win(int reward = 22, bool perfect = true) {
        Play("enter\ntap 0.5 0.5");
        EventManager::Call(Events::Progression::Win{reward, perfect, 10});
    }
    // Looks a tenth of a second before and after the given time: for 1.6 there must be no
    // transition at 1.5 and one at 1.7. The transition must not have begun before the call.
    void ExpectRestartAfter(double seconds) {
        Game().Wait(seconds - 0.1);
        EXPECT_FALSE(SceneTransitionManager::instance->IsTransitioning());
        Game().Wait(0.2);
        EXPECT_TRUE(SceneTransitionManager::instance->IsTransitioning());
    }
    static WinMenu& Menu() { return ObjectView::Require("WinMenu").Get<WinMenu>(); }
    // The label of the zone under the pointer is coloured while the others are white, so normally
    // one name comes back, such as "3L".
    static std::string LitZones() {
        std::string names;
        for (const auto& label : ObjectView::Require("Multiplier/Texts").Children()) {
            if (label->Get<Text>().color != Colors::WHITE) names += label->Name();
        }
        return names;
    }
};

TEST(MultiplierDialTest, ABorderBelongsToTheInnerZone) {
    // The borders lie at 6 and 18 degrees and belong to the higher multiple: 6.0 gives 5 and 6.1
    // gives 3. Both sides of the dial are checked.
    for (const auto& [degrees, multiplier] : {std::pair{6.0F, 5}, {6.1F, 3}, {18.0F, 3}, {18.5F, 2}}) {
        EXPECT_EQ(MultiplierDial::MultiplierAt(degrees), multiplier) << degrees;
        EXPECT_EQ(MultiplierDial::MultiplierAt(-degrees), multiplier) << degrees;
    }
}

TEST_F(WinMenuTest, BuildsUpStepByStepAndSwingsThroughEveryZone) {
    Win();
    ExpectShownAfter(0.4, "WinMenu/Perfect");
    ExpectShownAfter(0.3, "WinMenu/Background");
    ExpectShownAfter(0.35, "WinMenu/ClaimButton");
    EXPECT_EQ(Play("text WinMenu/LevelNumber"), "1");

    std::vector<std::string> seen;
    for (int frame = 0; frame < 54; ++frame) {
        const std::string now = LitZones() + Play("text WinMenu/ClaimButton/Text");
        // Keeps a state only when it differs from the one before, so 54 frames shrink to the five
        // zones in the order they were passed. Zone and button text are read in the same frame,
        // which shows that they change together.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        Game().Step();
    }
    EXPECT_THAT(seen, ElementsAre("2L+64", "3L+96", "5+160", "3R+96", "2R+64"));
    EXPECT_FALSE(IsShown("ClaimNoThanksButton"));
    EXPECT_EQ(Play("until shown ClaimNoThanksButton 0.2\ntext ClaimNoThanksButton"), "Get +32");

    // The menu cannot be closed with Escape; the app goes to the background instead and the menu
    // stays.
    Play("key Escape");
    EXPECT_EQ(task->movesToBack, 1);
    EXPECT_TRUE(IsShown("WinMenu"));
}

TEST_F(WinMenuTest, AClaimPaysTheMultipleAtWhichItWasPressedAndNothingElseDoes) {
    WaitForAds();
    Win();
    Play("wait 2.2");
    // Pressed while the pointer is on 3, so the claim is worth 3 * 32 = 96. The presses during the
    // ad and after it must neither change that amount nor start another ad.
    Game().Until([] { return LitZones() == "3L"; }, "the pointer is on 3");
    Menu().OnClaimPressed();
    Menu().OnGetRewardsPressed();
    Menu().OnClaimPressed();
    Play("ad finish");
    Menu().OnGetRewardsPressed();
    Menu().OnClaimPressed();
    EXPECT_EQ(State("ad"), "none");
    Play("next");
    EXPECT_THAT(Earnings(), ElementsAre("96 LevelReward"));
    EXPECT_EQ(Number("gems"), 96);
}

TEST_F(WinMenuTest, AfterAnAbortedVideoThePointerRestsAndThePlainRewardPaysOnce) {
    WaitForAds();
    Win();
    const std::string offered = Play("wait 2.4\ntap WinMenu/ClaimButton\ntext WinMenu/ClaimButton/Text");
    // The button shows the same multiple as before the aborted ad, so the pointer has not moved
    // on.
    EXPECT_EQ(Play("ad abort\nwait 0.6\nkey Escape\nwait 0.3\ntext WinMenu/ClaimButton/Text"), offered);
    // Declining pays the plain 32. The two calls that follow find the menu already answered and
    // start neither a payment nor an ad.
    Play("tap ClaimNoThanksButton");
    Menu().OnGetRewardsPressed();
    Menu().OnClaimPressed();
    ExpectRestartAfter(1.6);
    EXPECT_EQ(State("ad"), "none");
    EXPECT_EQ(Number("gems"), 32);
}

TEST_F(WinMenuTest, WithoutAdsTheButtonShowsTheBaseRewardAndGoesEvenWhenTappedTwice) {
    options.settings = {"app.ads=false"};
    Win();
    ExpectShownAfter(0.9, "RewardButton");
    // The button names the base reward of 22, yet 32 is paid, as the 10 for a perfect win comes on
    // top.
    EXPECT_EQ(Play("wait 0.5\ntext RewardButton"), "22");
    // The second tap goes to a point on the screen and not to the button by name, since the button
    // may already be on its way out.
    Play("tap RewardButton\ntap 0.5 0.79\nwait 0.3");
    EXPECT_FALSE(IsShown("RewardButton"));
    EXPECT_EQ(Number("gems"), 32);

    Play("next");
    Win(22, false);
    EXPECT_FALSE(IsShown("WinMenu/Perfect"));
    Play("next");
    EXPECT_EQ(Number("gems"), 32 + 22);
}

// The win is perfect, but with a reward of 0 not even the extra 10 is paid. The menu shows a
// button to go on and no claim.
TEST_F(WinMenuTest, AWinWithoutARewardWaitsForNext) {
    Win(0);
    ExpectShownAfter(0.9, "WinMenu/NextButton");
    Play("wait 3\ntap WinMenu/NextButton\nenter");
    EXPECT_THAT(Earnings(), IsEmpty());
}

TEST_F(WinMenuTest, ThreeKeysEndInTheChestRoomOfferAndNoOtherOffer) {
    GoToLevel(8);
    Play("console setkeys 3");
    Win();
    Play("wait 2.6\ntap ClaimNoThanksButton");
    ExpectShownAfter(0.8, "ChestRoomOffer");
    // The level must not end by itself while the offer is open, so the phase is still the same
    // after five seconds.
    Play("wait 5");
    EXPECT_EQ(State("phase"), "WON");
    EXPECT_FALSE(IsShown("InstagramOffer"));
}

TEST_F(WinMenuTest, TheFollowOfferWaitsForAProfileAndPaysOnceEvenWhenTheLevelEndsAtOnce) {
    GoToLevel(8);
    Win();
    Play("wait 2");
    EXPECT_FALSE(IsShown("InstagramOffer"));

    // New settings take effect with the restart. Without a profile, as in the first half, there is
    // nothing to follow and no offer.
    options.settings = {"app.instagramId=daub", "links.instagramHost=photos.example"};
    Restart();
    GoToLevel(8);
    Win();
    ExpectShownAfter(0.8, "InstagramOffer/Card");
    Play("wait 0.5\ntap FollowButton");
    Menu().OnInstagramOfferAccepted();
    // Switching the menu off straight after the press would stop work that depends on it. The 50
    // gems and both links, first the app's and then the web page's, have to come all the same, and
    // once in spite of the second call.
    Menu().Object().SetActive(false);
    Play("wait 2");
    EXPECT_THAT(Earnings(), ElementsAre("50 Social"));
    EXPECT_EQ(Number("gems"), 50);
    EXPECT_THAT(links->opened, ElementsAre(StartsWith("instagram://user?username="), StartsWith("https://")));
    EXPECT_FALSE(OfferManager::instance->ShouldShowInstagramOffer());
}

// The first win pays 32 and ends after the claim. A repeated win has nothing to claim, so the
// level ends by itself. Three keys and a high enough level would normally bring offers, which a
// challenge leaves out.
TEST_F(WinMenuTest, AChallengePaysOnlyItsFirstWinAndOffersNothing) {
    GoToLevel(8);
    Play("console setkeys 3\nconsole challenge 0");
    Win();
    Play("wait 2.6");
    EXPECT_EQ(Play("text WinMenu/Banner/Texts"), "Challenge\nComplete");
    EXPECT_FALSE(IsShown("WinMenu/Perfect") || IsShown("InstagramOffer"));
    Play("tap ClaimNoThanksButton");
    ExpectRestartAfter(1.6);

    Play("enter\nconsole challenge 0");
    Win();
    ExpectRestartAfter(1.7);
    EXPECT_THAT(Earnings(), ElementsAre("32 ChallengeReward"));
}

class BonusWinMenuTest : public ResultTest {
protected:
    // Answers the gems that were picked up.
    int WinBonusLevel() {
        // An ad has to be ready before the win, as the claim button depends on one.
        WaitForAds();
        Play("console bonus 1\nsolve");
        return Number("gems");
    }
    static BonusWinMenu& Menu() { return ObjectView::Require("BonusWinMenu").Get<BonusWinMenu>(); }
};

TEST_F(BonusWinMenuTest, DecliningComesLastAndPaysNothing) {
    const int collected = WinBonusLevel();
    ExpectShownAfter(0.5, "BonusWinMenu/Banner");
    ExpectShownAfter(0.9, "CollectedGroup");
    EXPECT_EQ(Play("text CollectedGroup/GemGroup"), std::to_string(collected));
    ExpectShownAfter(0.5, "BonusWinMenu/ClaimButton");
    ExpectShownAfter(3, "BonusWinMenu/NoThanksButton");
    Play("key Escape");
    EXPECT_EQ(task->movesToBack, 1);

    // Declining keeps the gems picked up in the level and adds none. The claim that follows comes
    // too late and must not start an ad.
    Play("tap BonusWinMenu/NoThanksButton");
    Menu().OnClaimPressed();
    Play("enter");
    EXPECT_EQ(Number("gems"), collected);
    EXPECT_EQ(State("kind"), "COMMON");
}

// The gems of the level are already in the account, so the ad adds nine times as many: 12
// collected bring 108 more and make 120. The aborted ad pays nothing and leaves the claim open for
// a second try, during which declining has no effect.
TEST_F(BonusWinMenuTest, AClaimMakesTenTimesTheGemsOnceAlsoAfterAFailedTry) {
    const int collected = WinBonusLevel();
    Play("wait 2.5\ntap BonusWinMenu/ClaimButton\nad abort\nwait 0.6\nkey Escape\nwait 0.3");
    Play("tap BonusWinMenu/ClaimButton");
    Menu().OnNoThanksPressed();
    Play("ad finish");
    Menu().OnClaimPressed();
    Play("wait 1");
    EXPECT_EQ(State("ad"), "none");
    EXPECT_FALSE(IsShown("BonusWinMenu/NoThanksButton"));
    Play("next");
    EXPECT_EQ(Number("gems"), 10 * collected);
    EXPECT_EQ(Earnings().back(), fmt::format("{} BonusAd", 9 * collected));
}

TEST_F(BonusWinMenuTest, WithoutAdsItShowsTheGemsAndMovesOnByItself) {
    // Added to the settings instead of replacing them, so the fixture's own stay in force.
    options.settings.emplace_back("app.ads=false");
    const int collected = WinBonusLevel();
    Play("wait 3");
    EXPECT_TRUE(IsShown("CollectedGroup"));
    EXPECT_FALSE(IsShown("BonusWinMenu/ClaimButton"));
    // With no button to press, the menu has to go on to an ordinary level by itself.
    Play("until kind COMMON 2");
    EXPECT_EQ(Number("gems"), collected);
}

class RateOfferTest : public ResultTest {
protected:
    RateOfferTest() { options.settings = {"app.targetStore=GOOGLE_PLAY"}; }
    void Open() {
        Play("enter");
        UiManagerBase::main->Show<RateOffer>();
    }
    // An answer is read from its effect: the manager no longer wants to show the offer.
    static bool IsAnswered() { return !OfferManager::instance->ShouldShowRateOffer(100); }
};

TEST_F(RateOfferTest, ClosesWithoutAnAnswerOnlyAfterThreeSeconds) {
    Open();
    // No star is chosen yet, so the button does nothing, and Escape sends the app to the
    // background instead of closing the offer.
    Play("wait 1\ntap RateOffer/RateButton\nkey Escape");
    EXPECT_EQ(task->movesToBack, 1);
    ExpectShownAfter(1.9, "RateOffer/CloseButton");
    Play("tap RateOffer/CloseButton\nuntil hidden RateOffer 1");
    EXPECT_FALSE(IsAnswered());
}

TEST_F(RateOfferTest, OnlyFourStarsOrMoreLeadToTheStore) {
    Open();
    // The later tap replaces the earlier one, so three stars count and the fourth goes dark again.
    Play("wait 1\ntap Star5\ntap Star3");
    EXPECT_TRUE(IsShown("Star3/Active") && IsShown("Star4/Inactive"));
    Play("tap RateOffer/RateButton\nuntil hidden RateOffer 1");
    // A low rating counts as an answer too, although no store page is opened.
    EXPECT_TRUE(IsAnswered());
    EXPECT_THAT(links->opened, IsEmpty());

    // Shown directly, so it opens in spite of the earlier answer. The stars start empty and do not
    // keep the last choice.
    Open();
    EXPECT_FALSE(IsShown("Star1/Active"));
    Play("wait 1\ntap Star4\ntap RateOffer/RateButton");
    EXPECT_EQ(links->opened.size(), 1U);
}

}  // namespace
}  // namespace Daub
