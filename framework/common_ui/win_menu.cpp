/*
 * Runs the sequence after a win: banner, bonus, reward, payout, and then the chest room, the
 * leaderboards or a restart. OnShow resets the state and starts routines that run side by side in
 * real time. The reward field gates the payout: NONE until a reward is on show, OFFERED while it
 * can be taken, CLAIMING while an ad decides, and NONE again once PayOut begins. PayOut credits
 * the gems, sends them flying, and chooses the way out.
 */
#include "framework/common_ui/win_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/inventory_effects_manager.h"
#include "framework/common_ui/leaderboards/leaderboards.h"
#include "framework/common_ui/multiplier_dial.h"
#include "framework/common_ui/result_screen.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/social/offer_manager.h"
#include "framework/services/social/social_manager.h"

namespace Daub {
namespace {

using ResultScreen::Dismiss;
using ResultScreen::Reveal;

// Seconds. Each delay counts from the step before it.
constexpr float BANNER_GROW_SECONDS = 0.25F;
constexpr float BACKGROUND_DELAY = 0.2F;
constexpr float PERFECT_DELAY = 0.4F;
constexpr float PERFECT_REWARD_DELAY = 0.3F;
constexpr float PERFECT_REWARD_FADE_SECONDS = 0.5F;
constexpr float FINISHED_AGAIN_DELAY = 1.7F;
constexpr float INSTAGRAM_OFFER_DELAY = 0.8F;
constexpr float INSTAGRAM_PAY_DELAY = 0.3F;
constexpr float REWARD_DELAY = 0.1F;
constexpr float MULTIPLIER_DELAY = 0.2F;
constexpr float NO_THANKS_DELAY = 1;
constexpr float LEADERBOARDS_DELAY = 1.5F;
constexpr float CHEST_ROOM_OFFER_DELAY = 0.8F;
constexpr float NEXT_BUTTON_DELAY = 2;
constexpr float RESTART_DELAY = 1.6F;
// A claim sends more gems flying, which take longer to land.
constexpr float CLAIM_EXTRA_DELAY = 0.1F;
constexpr float CLAIM_EXTRA_DELAY_PER_MULTIPLE = 0.2F;

constexpr float SLOW_FADE_SPEED = 0.5F;
constexpr int BUTTON_PARTICLES = 30;
constexpr int PERFECT_PARTICLES = 5;
constexpr float PARTICLES_GROWTH_PER_MULTIPLE = 0.5F;

bool IsMultiplierInUse() {
    return App::AreAdsEnabled() && CommonUi::instance->ShouldShowLevelRewardsMultiplier();
}

void FlyGemsFrom(const SceneObject& source, int particles, int multiplier = 1) {
    // Grows slower than the reward: 30 particles at a multiplier of 5 become 30 * (1 + 0.5 * 4) =
    // 90, not 150.
    const float factor = 1 + PARTICLES_GROWTH_PER_MULTIPLE * static_cast<float>(multiplier - 1);
    InventoryEffectsManager::instance->AddGems(source.Position(),
                                               static_cast<int>(static_cast<float>(particles) * factor));
}

}  // namespace

MultiplierDial& WinMenu::Dial() const {
    return Part("Multiplier").Get<MultiplierDial>();
}

void WinMenu::OnShow(const std::any& data) {
    const auto& win = std::any_cast<const Events::Progression::Win&>(data);
    // Routines from an earlier showing would bring back the parts hidden below.
    StopAllRoutines();
    for (const char* name : {"Perfect", "RewardButton", "ClaimButton", "ClaimNoThanksButton", "Multiplier",
                             "NextButton", "ChestRoomOffer", "InstagramOffer", "Leaderboards"}) {
        Part(name).SetActive(false);
    }
    reward = Reward::NONE;
    nextButtonPressed = false;
    // The full sum, perfect bonus included; the multiplier applies to all of it.
    levelRewardGems = win.reward + (win.perfect ? win.perfectReward : 0);
    wasChallenge = ChallengesManager::instance->IsAnyChallengeActive();
    showsPerfect = win.perfect && !wasChallenge;
    shouldShowChestRoom = ChestRoomManager::instance->IsChestAvailable() && !wasChallenge;

    // The routines read the fields set above, so these must be ready first.
    StartRoutine(ShowBanner());
    if (showsPerfect) StartRoutine(ShowPerfect(win.perfectReward));
    // A challenge won before pays nothing: no reward is offered, and the scene restarts.
    const bool finishedAgain = wasChallenge && !ChallengesManager::instance->WasCurrentChallengeFinishedForFirstTime();
    StartRoutine(finishedAgain ? OnChallengeFinishedAgain() : ShowReward(win.reward));
}

Routine WinMenu::ShowBanner() {
    // The level manager has already moved on to the next level.
    const int number = wasChallenge ? ChallengesManager::instance->GetActiveChallengeNumber()
                                    : LevelManager::instance->commonLevelNumber - 1;
    Part("Banner/Texts/Text").Get<Text>().text = wasChallenge ? "Challenge\nComplete" : "Level\nComplete";
    Part("Banner/Texts/LevelNumber").Get<Text>().text = std::to_string(number);
    auto& background = Part("Background").Get<CanvasGroup>();
    Ui::MakeInvisible(background);
    // Returns after 0.5 seconds, so the background starts to fade in 0.7 seconds after the
    // showing.
    co_await ResultScreen::ShowBanner(Part("Banner"), BANNER_GROW_SECONDS);
    co_await WaitRealtime(BACKGROUND_DELAY);
    Ui::FadeIn(background, SLOW_FADE_SPEED);
}

Routine WinMenu::ShowPerfect(int perfectReward) {
    co_await WaitRealtime(PERFECT_DELAY);
    auto& bonus = Part("Perfect/Reward").Get<CanvasGroup>();
    Ui::MakeVisible(bonus);
    bonus.Object().Child<Text>("Text").text = "+" + std::to_string(perfectReward);
    // Set after MakeVisible, so the fade starts from nothing.
    bonus.alpha = 0;
    Tweens::Fade(bonus, 1, PERFECT_REWARD_FADE_SECONDS).SetDelay(PERFECT_REWARD_DELAY);
    Reveal(Part("Perfect"));
}

Routine WinMenu::OnChallengeFinishedAgain() {
    co_await WaitRealtime(FINISHED_AGAIN_DELAY);
    SceneTransitionManager::instance->RestartGameScene();
}

Routine WinMenu::ShowReward(int baseReward) {
    co_await WaitRealtime(INSTAGRAM_OFFER_DELAY);
    // The offer yields to the chest room. The reward comes 0.9 seconds into the routine with or
    // without it.
    if (!shouldShowChestRoom && !wasChallenge && OfferManager::instance->ShouldShowInstagramOffer()) {
        ShowInstagramOffer();
    }
    co_await WaitRealtime(REWARD_DELAY);
    if (baseReward <= 0 && shouldShowChestRoom) {
        Reveal(Part("ChestRoomOffer"));
    } else if (baseReward <= 0) {
        co_await WaitForNext();
    } else if (IsMultiplierInUse()) {
        co_await ShowMultiplier();
    } else {
        // The perfect bonus has a label of its own.
        Part("RewardButton/Text").Get<Text>().text = std::to_string(baseReward);
        Reveal(Part("RewardButton"));
        // Only now do presses count; before this, OnGetRewardsPressed ignores them.
        reward = Reward::OFFERED;
    }
}

void WinMenu::ShowInstagramOffer() const {
    OfferManager::instance->OnShowInstagramOffer();
    Reveal(Part("InstagramOffer"));
}

Routine WinMenu::ShowMultiplier() {
    co_await WaitRealtime(MULTIPLIER_DELAY);
    Reveal(Part("ClaimButton"));
    Reveal(Part("Multiplier"));
    Dial().Swing([this, label = Ref<Text>(Part("ClaimButton/Text").Get<Text>())](int multiplier) {
        label->text = "+" + std::to_string(levelRewardGems * multiplier);
    });
    reward = Reward::OFFERED;

    co_await WaitRealtime(NO_THANKS_DELAY);
    // PayOut may have run during the wait, and then there is nothing left to decline. While an ad
    // is still on, the button does come in, but OnGetRewardsPressed ignores presses until the
    // offer is back.
    if (reward == Reward::NONE) co_return;
    Part("ClaimNoThanksButton/Text").Get<Text>().text = "Get +" + std::to_string(levelRewardGems);
    Ui::Show(Part("ClaimNoThanksButton").Get<CanvasGroup>(), true, true, SLOW_FADE_SPEED);
}

void WinMenu::OnGetRewardsPressed() {
    if (reward == Reward::OFFERED) StartRoutine(PayOut(false));
}

void WinMenu::OnClaimPressed() {
    if (reward != Reward::OFFERED) return;
    // Blocks both a second claim and the plain payout while the ad runs.
    reward = Reward::CLAIMING;
    // For good: a second try is for the same multiplier.
    Dial().Stop();
    const Ref<WinMenu> self(this);
    AdManager::instance->ShowRewardedAd(
        "level-reward-multiplier", [self] { self->OnClaimEnded(true); }, [self] { self->OnClaimEnded(false); });
}

void WinMenu::OnClaimEnded(bool watched) {
    // An answer that comes after OnShow has reset the state finds NONE and is dropped.
    if (reward != Reward::CLAIMING) return;
    // If the ad was not watched, the offer stands again for either button.
    reward = Reward::OFFERED;
    if (watched) StartRoutine(PayOut(true));
}

Routine WinMenu::PayOut(bool claimed) {
    // Cleared before the first wait, so a further press cannot pay twice.
    reward = Reward::NONE;
    const int multiplier = claimed ? Dial().GetMultiplier() : 1;
    // A reward of 20 with a perfect bonus of 10, claimed at 3, pays 3 * 30 = 90.
    const int amount = multiplier * levelRewardGems;
    EventManager::Call(Events::Progression::AddGems(amount));
    Analytics::OnEarnGems(amount,
                          wasChallenge ? Analytics::GemSource::CHALLENGE_REWARD : Analytics::GemSource::LEVEL_REWARD);
    FlyGems(claimed, multiplier);

    // At a multiplier of 5 this is 0.2 * 5 + 0.1 = 1.1 seconds; a plain payout adds none.
    const float extra =
        claimed ? CLAIM_EXTRA_DELAY_PER_MULTIPLE * static_cast<float>(multiplier) + CLAIM_EXTRA_DELAY : 0;
    const bool showsLeaderboards = CommonUi::instance->config.showLeaderboards;
    if (showsLeaderboards) {
        Dismiss(Part("InstagramOffer"));
        co_await WaitRealtime(extra + LEADERBOARDS_DELAY);
        ShowLeaderboards();
    }

    // The chest room offer goes on by its own button. Leaderboards wait for the next button, and
    // with neither the scene restarts by itself.
    if (shouldShowChestRoom) {
        co_await WaitRealtime(extra + CHEST_ROOM_OFFER_DELAY);
        Reveal(Part("ChestRoomOffer"));
    } else if (showsLeaderboards) {
        co_await WaitRealtime(NEXT_BUTTON_DELAY);
        co_await WaitForNext();
    } else {
        co_await WaitRealtime(extra + RESTART_DELAY);
        SceneTransitionManager::instance->RestartGameScene();
    }
}

void WinMenu::ShowLeaderboards() const {
    Reveal(Part("Leaderboards"));
    Part("Leaderboards").Get<Leaderboards>().Init();
    Dismiss(Part("Perfect"));
}

// From the places that promised them, which then go.
void WinMenu::FlyGems(bool claimed, int multiplier) {
    if (showsPerfect) {
        auto& bonus = Part("Perfect/Reward").Get<CanvasGroup>();
        FlyGemsFrom(bonus.Object(), PERFECT_PARTICLES, multiplier);
        // An early payout can catch the label still fading in.
        Tweens::Kill(bonus);
        Tweens::Fade(bonus, 0, PERFECT_REWARD_FADE_SECONDS);
    }
    if (!IsMultiplierInUse()) {
        FlyGemsFrom(Part("RewardButton"), BUTTON_PARTICLES);
        Dismiss(Part("RewardButton"));
        return;
    }
    // A plain payout has a multiplier of 1 and so keeps to 30 particles.
    FlyGemsFrom(Part(claimed ? "ClaimButton" : "ClaimNoThanksButton"), BUTTON_PARTICLES, multiplier);
    Ui::FadeOut(Part("ClaimNoThanksButton").Get<CanvasGroup>());
    Dismiss(Part("ClaimButton"));
    Dismiss(Part("Multiplier"));
    // After a claim the dial stands already; a plain payout may find it still swinging.
    Dial().Stop();
}

// Polls the flag once a frame. OnShow clears it, so a press from an earlier showing does not
// count.
Routine WinMenu::WaitForNext() {
    Reveal(Part("NextButton"));
    while (!nextButtonPressed) co_await NextFrame();
    Dismiss(Part("NextButton"));
    SceneTransitionManager::instance->RestartGameScene();
}

void WinMenu::OnChestRoomButtonPressed() {
    Ui::Hide(Part("ChestRoomOffer").Get<CanvasGroup>());
    UiManagerBase::main->Invoke("ShowChestRoomMenu");
}

void WinMenu::OnInstagramOfferAccepted() {
    // Sets the flag and reads its old value in one step, so only the first press goes on. OnShow
    // does not clear it.
    if (std::exchange(instagramOfferAcceptedOnce, true)) return;
    OfferManager::instance->OnInstagramOfferAccepted();
    SocialManager::instance->OpenInstagram();
    // The offer is spent by now, so the gems must come even if this screen goes before they do.
    OfferManager::instance->StartRoutine(PayInstagramOffer());
}

Routine WinMenu::PayInstagramOffer() {
    // Looked up before the wait and kept, as the gems fly from it afterwards.
    const Ref<SceneObject> card = Part("InstagramOffer").ChildAt(0);
    co_await WaitRealtime(INSTAGRAM_PAY_DELAY);
    EventManager::Call(Events::Progression::AddGems(INSTAGRAM_OFFER_GEMS));
    FlyGemsFrom(*card, BUTTON_PARTICLES);
    Dismiss(*card);
    Analytics::OnEarnGems(INSTAGRAM_OFFER_GEMS, Analytics::GemSource::SOCIAL);
}

}  // namespace Daub
