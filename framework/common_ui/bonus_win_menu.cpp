/*
 * Plays the screen after a bonus level as a chain of timed routines: the banner, the collected
 * gems, then either the video offer or, without ads, the restart. The offer state ties the buttons
 * to the video's callbacks: a press counts while it is OPEN, and a video's result counts while it
 * is CLAIMING. A watched video leads to PayOut, and both that and a refusal end in a restart of
 * the game scene.
 */
#include "framework/common_ui/bonus_win_menu.h"

#include "engine/ui/text.h"
#include "framework/common_ui/inventory_effects_manager.h"
#include "framework/common_ui/result_screen.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/gem_manager.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {
namespace {

// Real seconds. Each delay counts from the step before it.
constexpr float BANNER_DELAY = 0.5F;
constexpr float BANNER_GROW_SECONDS = 0.2F;
constexpr float COLLECTED_DELAY = 0.9F;
constexpr float CLAIM_DELAY = 0.5F;
constexpr float NO_THANKS_DELAY = 3;
constexpr float RESTART_DELAY = 2.2F;

constexpr int CLAIM_PARTICLES = 75;

}  // namespace

void BonusWinMenu::OnShow() {
    // Routines left from an earlier showing would go on revealing parts that are hidden again
    // below.
    StopAllRoutines();
    for (const char* name : {"Banner", "CollectedGroup", "ClaimButton", "NoThanksButton"}) {
        Object().Child(name).SetActive(false);
    }
    claimButton = Object().Child("ClaimButton");
    noThanksButton = Object().Child("NoThanksButton");
    offer = Offer::CLOSED;
    collectedGems = GemManager::instance->currentLevelGemsCollected;
    Object().Child<Text>("CollectedGroup/GemGroup/Text").text = std::to_string(collectedGems);
    StartRoutine(ShowResult());
}

Routine BonusWinMenu::ShowResult() {
    co_await WaitRealtime(BANNER_DELAY);
    ResultScreen::Reveal(Object().Child("Banner"));
    // Started without waiting for it, so COLLECTED_DELAY runs alongside the banner's growth. The
    // gems appear 0.5 + 0.9 = 1.4 seconds after the screen opens.
    StartRoutine(ResultScreen::ShowBanner(Object().Child("Banner"), BANNER_GROW_SECONDS));
    co_await WaitRealtime(COLLECTED_DELAY);
    ResultScreen::Reveal(Object().Child("CollectedGroup"));
    if (AdManager::AreAdsEnabled()) {
        co_await ShowOffer();
    } else {
        co_await MoveOn();
    }
}

Routine BonusWinMenu::ShowOffer() {
    co_await WaitRealtime(CLAIM_DELAY);
    claimButton->Child<Text>("Text").text = "CLAIM <size=80%>x</size>" + std::to_string(CLAIM_MULTIPLIER);
    ResultScreen::Reveal(*claimButton);
    // Presses are ignored until the claim button has been revealed.
    offer = Offer::OPEN;
    co_await WaitRealtime(NO_THANKS_DELAY);
    // Tests for CLOSED rather than OPEN, so the button also fades in while a video is under way
    // and is there if that video ends unwatched.
    if (offer != Offer::CLOSED) Ui::FadeIn(noThanksButton->Get<CanvasGroup>());
}

void BonusWinMenu::OnClaimPressed() {
    if (offer != Offer::OPEN) return;
    offer = Offer::CLAIMING;
    const Ref<BonusWinMenu> self(this);
    AdManager::instance->ShowRewardedAd(
        "bonus-level", [self] { self->OnClaimEnded(true); }, [self] { self->OnClaimEnded(false); });
}

void BonusWinMenu::OnNoThanksPressed() {
    if (offer != Offer::OPEN) return;
    offer = Offer::CLOSED;
    SceneTransitionManager::instance->RestartGameScene();
}

void BonusWinMenu::OnClaimEnded(bool watched) {
    // A repeated callback, or one that comes after OnDisable has closed the offer, stops here, so
    // one video pays at most once.
    if (offer != Offer::CLAIMING) return;
    // An unwatched video opens the offer again, and the player may retry or decline.
    offer = watched ? Offer::CLOSED : Offer::OPEN;
    if (watched) StartRoutine(PayOut());
}

Routine BonusWinMenu::PayOut() {
    // The rest was paid as the gems were picked up.
    const int extraGems = (CLAIM_MULTIPLIER - 1) * collectedGems;
    // With 12 gems collected, (10 - 1) x 12 = 108 are added here, which makes 120 in all.
    EventManager::Call(Events::Progression::AddGems(extraGems));
    Analytics::OnEarnGems(extraGems, Analytics::GemSource::BONUS_AD);
    InventoryEffectsManager::instance->AddGems(claimButton->Position(), CLAIM_PARTICLES);
    claimButton->SetActive(false);
    noThanksButton->SetActive(false);
    co_await MoveOn();
}

Routine BonusWinMenu::MoveOn() {
    // Leaves the gem counts and the flying gems on the screen for a while before the scene
    // restarts.
    co_await WaitRealtime(RESTART_DELAY);
    SceneTransitionManager::instance->RestartGameScene();
}

}  // namespace Daub
