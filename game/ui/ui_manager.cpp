/*
 * Turns the level's events into screens: OnLevelInit sets the scene for a common, bonus or
 * challenge level, and the start, fail, revive and win handlers carry it on. Show and Hide pairs
 * swap the home screen for a feature's screen and bring it back, along with the gem and key
 * counters and the ad where these are affected. Delayed screens are routines that wait in real
 * time, and several look at the state again before they open. `wasChallenge`, `wasBonusLevel` and
 * `levelOver` hold what the level was and whether it has been won.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/chest_room/chest_room_menu.h"
#include "framework/common_ui/ad_bar.h"
#include "framework/common_ui/bonus_level_group.h"
#include "framework/common_ui/bonus_win_menu.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/fail_menu.h"
#include "framework/common_ui/gem_group.h"
#include "framework/common_ui/in_game_menu.h"
#include "framework/common_ui/key_group.h"
#include "framework/common_ui/level_number_indicator.h"
#include "framework/common_ui/message_box.h"
#include "framework/common_ui/settings_menu.h"
#include "framework/common_ui/start_menu.h"
#include "framework/common_ui/win_menu.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/flash.h"
#include "framework/core/ui/wait_overlay.h"
#include "framework/cross_promotion/maelin_ad_manager.h"
#include "framework/daily/daily_missions_menu.h"
#include "framework/progression/challenge_start_menu.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/challenges_menu.h"
#include "framework/progression/level_manager.h"
#include "framework/road_map/road_map.h"
#include "framework/roulette/roulette_menu.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/skins/skins_menu.h"
#include "game/game_manager.h"
#include "game/services/cloud_save/sign_in_button.h"

namespace Daub {
namespace {

// All in real seconds.
constexpr float BOTTOM_BAR_DELAY = 0.3F;
constexpr float CHALLENGE_START_MENU_DELAY = 0.3F;
constexpr float BONUS_BANNER_DELAY = 0.2F;
constexpr float BONUS_BANNER_SECONDS = 2;
constexpr float IN_GAME_MENU_DELAY = 0.5F;
constexpr float FAIL_MENU_DELAY = 0.6F;
constexpr float FLASH_SECONDS = 0.3F;

constexpr float FLASH_ALPHA = 0.75F;
constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5F;

}  // namespace

// The styles only bundle the fade and animation flags that Open and Close hand on to Show and
// Hide.
const UiManager::Style UiManager::AT_ONCE{};
const UiManager::Style UiManager::ANIM{.animated = true};
const UiManager::Style UiManager::FADE{.fade = true};
const UiManager::Style UiManager::FADE_ANIM{.fade = true, .animated = true};

void UiManager::Awake() {
    Singleton::SetInstance(this, instance);
    // The strings are what callers pass to Invoke, so renaming a method here must leave its string
    // as it is, or change the callers too.
    Expose("ShowSettingsMenu", &UiManager::ShowSettingsMenu);
    Expose("HideSettingsMenu", &UiManager::HideSettingsMenu);
    Expose("ShowSkinsMenu", &UiManager::ShowSkinsMenu);
    Expose("HideSkinsMenu", &UiManager::HideSkinsMenu);
    Expose("ShowChestRoomMenu", &UiManager::ShowChestRoomMenu);
    Expose("ShowDailyMissionsMenu", &UiManager::ShowDailyMissionsMenu);
    Expose("HideDailyMissionsMenu", &UiManager::HideDailyMissionsMenu);
    Expose("ShowRouletteMenu", &UiManager::ShowRouletteMenu);
    Expose("HideRouletteMenu", &UiManager::HideRouletteMenu);
    Expose("OnRoadMapHide", &UiManager::OnRoadMapHide);
    Expose("ShowChallengesMenu", &UiManager::ShowChallengesMenu);
    Expose("HideChallengesMenu", &UiManager::HideChallengesMenu);
    Expose("ShowChallengeAfterSceneLoad", &UiManager::ShowChallengeAfterSceneLoad);
    Expose("ShowMessage", &UiManager::ShowMessage);
    Expose("OnAdRequested", &UiManager::OnAdRequested);
    Expose("OnAdRequestOver", &UiManager::OnAdRequestOver);
    if (MessageManager::instance) {
        MessageManager::Listen("SkinsMenu",
                               [this] { return &Object().FindInChildren<SkinsMenu>(Search::ALL)->Object(); });
    }
}

void UiManager::Init() {
    EventManager::AddListener<Events::Core::Init>(this, &UiManager::OnLevelInit);
    EventManager::AddListener<Events::Progression::Start>(this, &UiManager::OnLevelStart);
    EventManager::AddListener<Events::Progression::Fail>(this, &UiManager::OnFail);
    EventManager::AddListener<Events::Progression::Win>(this, &UiManager::OnWin);
    EventManager::AddListener<Events::Progression::Revive>(this, &UiManager::OnRevive);
}

// Every screen on the stack has to be one of these four, so an open settings menu, for instance,
// blocks the start. An empty stack passes.
bool UiManager::CanStartGame() const {
    const auto letsPlay = [](const Ref<UiElement>& shown) {
        const UiElement* element = shown.Get();
        return IsElementOfType<StartMenu>(element) || IsElementOfType<BonusLevelGroup>(element) ||
               IsElementOfType<LevelNumberIndicator>(element) || IsElementOfType<ChallengeStartMenu>(element);
    };
    return UiManagerBase::CanStartGame() && std::all_of(stack.begin(), stack.end(), letsPlay);
}

bool UiManager::HandleBackButtonPress() {
    // A copy, because a screen may answer by hiding itself.
    const std::vector<Ref<UiElement>> shown = stack;
    // any_of stops at the first screen that answers true, so those beneath it are not asked and
    // one press closes one thing.
    return std::any_of(shown.rbegin(), shown.rend(), [](const auto& element) { return element->HandleBackButton(); });
}

bool UiManager::IsBonusWinMenuVisible() const {
    return IsActive<BonusWinMenu>();
}

bool UiManager::IsChestRoomVisible() const {
    return IsActive<ChestRoomMenu>();
}

// Start words and feature bar belong to common levels alone, while the banner is reported for all
// kinds.
UiManager::AroundMaze UiManager::WhatStandsAroundMaze() {
    const LevelType kind = KindOfLevel();
    const bool home = kind == LevelType::COMMON;
    return {.kind = kind,
            .startWords = home && CommonUi::instance->config.hasStartOverlay,
            .featureBar = home && StartMenu::HasButtonsBar(),
            .banner = AdBar::HasBanner()};
}

LevelType UiManager::KindOfLevel() {
    if (ChallengesManager::instance->IsAnyChallengeActive()) return LevelType::CHALLENGE;
    // A bonus level stays due through a challenge that is played in between.
    return LevelManager::instance->bonusActivated ? LevelType::BONUS : LevelType::COMMON;
}

// Notes the kind of level once, because OnWin still needs it when the managers may have moved on.
// A challenge shows no counters and a bonus level only the gems. A common level goes home at once,
// or waits for OnRoadMapHide if the road map covers it. InitInventory has to come first, since the
// later steps use the counters it finds.
void UiManager::OnLevelInit() {
    InitInventory();
    const LevelType kind = KindOfLevel();
    wasChallenge = kind == LevelType::CHALLENGE;
    wasBonusLevel = kind == LevelType::BONUS;
    if (wasChallenge) {
        StartRoutine(ShowChallengeStartMenu());
        EventManager::Call<Events::UI::WorldNoLongerOccluded>();
    } else if (wasBonusLevel) {
        StartRoutine(ShowBonusLevelBanner());
        gemGroup->Show();
    } else if (!RoadMap::instance->ShouldBeVisible()) {
        OnRoadMapHide();
    }
    // Taking the number out also clears it when the list is not reopened, so it cannot surface at
    // some later level. Numbers start at 1 and indices at 0: challenge 3 becomes index 2.
    const std::optional<int> lastChallenge = std::exchange(challengeToShowAfterSceneLoad, {});
    // The console can go from a challenge straight into another, or to a level that begins on the road map.
    if (lastChallenge && !wasChallenge && !RoadMap::instance->ShouldBeVisible()) ReopenChallenges(*lastChallenge - 1);
    levelOver = false;
}

void UiManager::InitInventory() {
    SceneObject& inventory = canvas->Object().Child("Inventory");
    inventory.SetActive(true);
    canvas->Object().Child("InventoryEffects").SetActive(true);
    gemGroup = inventory.Child<GemGroup>("Gems");
    keyGroup = inventory.Child<KeyGroup>("Keys");
    gemGroup->Init();
    keyGroup->Init();
    // Both counters begin hidden, and whichever branch of OnLevelInit applies shows what it needs.
    gemGroup->Hide();
    keyGroup->Hide();
}

void UiManager::OnRoadMapHide() {
    ReturnHome(ANIM, BOTTOM_BAR_DELAY);
    gemGroup->Show();
    keyGroup->Show();
}

// Up from 0.2 to 2.2 seconds after the level begins, unless a win comes first. A win during the
// delay keeps the banner from opening, and one while it is up closes it at once.
Routine UiManager::ShowBonusLevelBanner() {
    bonusLevelIndicatorDisappeared = false;
    co_await WaitRealtime(BONUS_BANNER_DELAY);
    if (levelOver) co_return;
    Open<BonusLevelGroup>(ANIM);
    co_await WaitRealtime(BONUS_BANNER_SECONDS);
    HideBonusLevelBanner(ANIM);
}

void UiManager::HideBonusLevelBanner(Style style) {
    // The flag lets only the first of two callers close the banner: the win or the end of the
    // routine's wait.
    if (!std::exchange(bonusLevelIndicatorDisappeared, true)) Close<BonusLevelGroup>(style);
}

void UiManager::OnLevelStart() {
    Close<ChallengeStartMenu>(ANIM);
    Close<StartMenu>(ANIM);
    if (AdManager::AreAdsEnabled() && !wasChallenge && !wasBonusLevel) StartRoutine(ShowInGameMenuSoon());
}

Routine UiManager::ShowInGameMenuSoon() {
    co_await WaitRealtime(IN_GAME_MENU_DELAY);
    // Half a second is enough for the level to end, and the menu must not then open over what
    // follows.
    if (GameManager::instance->state == GameManager::State::PLAYING) Open<InGameMenu>(FADE);
}

void UiManager::OnFail(const Events::Progression::Fail& fail) {
    Close<InGameMenu>(FADE);
    StartRoutine(ShowFailMenuSoon(fail));
}

// Takes the event by value, because the listener's reference need not outlive the wait.
Routine UiManager::ShowFailMenuSoon(Events::Progression::Fail fail) {
    co_await WaitRealtime(FAIL_MENU_DELAY);
    Open<FailMenu>(FADE_ANIM, fail);
}

void UiManager::OnRevive() {
    if (!wasChallenge) Open<InGameMenu>(FADE);
    Close<FailMenu>(FADE_ANIM);
}

void UiManager::OnWin(const Events::Progression::Win& win) {
    // From here until the next OnLevelInit, HideSkinsMenu restarts the scene instead of going back
    // to the home screen.
    levelOver = true;
    Close<InGameMenu>(FADE);
    if (wasBonusLevel) HideBonusLevelBanner(AT_ONCE);
    PlayFlash();

    ChallengesManager& challenges = *ChallengesManager::instance;
    // An active challenge is remembered by number, so that the next common or bonus level can
    // reopen the list at it.
    if (challenges.IsAnyChallengeActive()) {
        challenges.SetTryOver();
        ShowChallengeAfterSceneLoad(challenges.GetActiveChallengeNumber());
    }

    if (wasBonusLevel) {
        Open<BonusWinMenu>(FADE_ANIM);
        // A bonus win ends here, without the usual win screen or any change to the counters.
        return;
    }
    Open<WinMenu>(FADE_ANIM, win);
    Close<LevelNumberIndicator>(ANIM);
    // Gems stay as they are only after a challenge that had been finished before; keys are not
    // brought up after any challenge.
    if (!wasChallenge || challenges.WasCurrentChallengeFinishedForFirstTime()) gemGroup->ShowIfHidden();
    if (!wasChallenge) keyGroup->ShowIfHidden();
}

// Fades from an alpha of 0.75 to 0 in 0.3 real seconds, then switches the object off. The lambda
// may outlive this call: it refers to the CanvasGroup itself, not to a local.
void UiManager::PlayFlash() const {
    auto& flash = Get<Flash>()->Object().Get<CanvasGroup>();
    flash.Object().SetActive(true);
    flash.alpha = FLASH_ALPHA;
    Tweens::Fade(flash, 0, FLASH_SECONDS).SetEase(Ease::LINEAR).Unscaled().OnComplete([&flash] {
        flash.Object().SetActive(false);
    });
}

void UiManager::LeaveHome(Style homeStyle, Style levelNumberStyle) {
    Close<StartMenu>(homeStyle);
    Close<LevelNumberIndicator>(levelNumberStyle);
}

void UiManager::ReturnHome(Style levelNumberStyle, float barDelay) {
    ShowStartMenu(barDelay);
    Open<LevelNumberIndicator>(levelNumberStyle);
}

void UiManager::ShowStartMenu(float barDelay) {
    Open<StartMenu>(ANIM, barDelay);
    // The label may be out of date after a sign-in or sign-out elsewhere. `false` is enough, as
    // the button's own OnEnable starts the wait for what is pending.
    Get<StartMenu>()->Object().Child<SignInButton>("SignInButton").Refresh(false);
}

void UiManager::ShowSettingsMenu() {
    LeaveHome();
    Open<SettingsMenu>(ANIM);
}

void UiManager::HideSettingsMenu() {
    ReturnHome();
    Close<SettingsMenu>(ANIM);
}

void UiManager::ShowRouletteMenu() {
    LeaveHome(ANIM, FADE);
    Open<RouletteMenu>(FADE_ANIM);
    // Keys and ad make way for the wheel, and HideRouletteMenu has to bring back both.
    if (keyGroup->IsShowing()) keyGroup->Hide();
    MaelinAdManager::HideAd();
}

void UiManager::HideRouletteMenu() {
    ReturnHome(FADE);
    Close<RouletteMenu>(FADE_ANIM);
    keyGroup->Show();
    MaelinAdManager::ShowAd();
}

void UiManager::ShowChallengesMenu() {
    LeaveHome();
    Open<ChallengesMenu>(ANIM);
    if (gemGroup->IsShowing()) gemGroup->Hide();
    if (keyGroup->IsShowing()) keyGroup->Hide();
    // Has its counterpart in HideChallengesMenu. Any other way out of this screen has to raise
    // WorldNoLongerOccluded too, as OnLevelInit does for a challenge.
    EventManager::Call<Events::UI::WorldOccluded>();
}

void UiManager::HideChallengesMenu() {
    // The home screen may still be fading out, and has then left the stack all the same.
    ReturnHome();
    Close<ChallengesMenu>(AT_ONCE);
    gemGroup->Show();
    keyGroup->Show();
    EventManager::Call<Events::UI::WorldNoLongerOccluded>();
}

void UiManager::ShowChallengeAfterSceneLoad(int challengeNumber) {
    // A number below 1 is ignored and leaves an earlier request standing.
    if (challengeNumber >= 1) challengeToShowAfterSceneLoad = challengeNumber;
}

void UiManager::ReopenChallenges(int index) {
    ShowChallengesMenu();
    if (!ChallengesManager::instance->GetChallenge(index).IsFinishedOnce()) Get<ChallengesMenu>()->ShowChallenge(index);
}

Routine UiManager::ShowChallengeStartMenu() {
    co_await WaitRealtime(CHALLENGE_START_MENU_DELAY);
    // The player may have begun within the 0.3 seconds, and the menu would then cover a running
    // level.
    if (GameManager::instance->state == GameManager::State::READY_TO_PLAY) Open<ChallengeStartMenu>(ANIM);
}

// Serves both the home screen and the win screen, so it closes what either may have left open.
// HideSkinsMenu tells the two cases apart by `levelOver`.
void UiManager::ShowSkinsMenu() {
    Close<WinMenu>(AT_ONCE);
    LeaveHome(AT_ONCE, AT_ONCE);
    MaelinAdManager::HideAd();
    Open<SkinsMenu>(ANIM);
    gemGroup->ShowIfHidden();
    keyGroup->Hide();
}

void UiManager::HideSkinsMenu() {
    // After a win there is no level left to go home to, so a fresh scene takes the place of all
    // the steps below.
    if (levelOver) return SceneTransitionManager::instance->RestartGameScene();
    ReturnHome();
    Close<SkinsMenu>(ANIM);
    if (!wasBonusLevel) keyGroup->Show();
    MaelinAdManager::ShowAd();
}

void UiManager::ShowChestRoomMenu() {
    Open<ChestRoomMenu>(FADE_ANIM);
    gemGroup->Show();
    keyGroup->Hide();
    // The win screen goes without a fade while the chest room is still fading in over it.
    Close<WinMenu>(AT_ONCE);
}

// HideDailyMissionsMenu undoes each of these steps, so a change to one belongs in the other as
// well.
void UiManager::ShowDailyMissionsMenu() {
    LeaveHome();
    keyGroup->Hide();
    MaelinAdManager::HideAd();
    Open<DailyMissionsMenu>(FADE_ANIM);
}

void UiManager::HideDailyMissionsMenu() {
    ReturnHome();
    // It may still be fading out.
    keyGroup->Show();
    MaelinAdManager::ShowAd();
    Close<DailyMissionsMenu>(FADE_ANIM);
}

void UiManager::ShowMessage(const std::string& message) {
    // Open returns the box it has shown, and the text is set on that one.
    Open<MessageBox>(ANIM)->ShowMessage(message);
}

void UiManager::OnAdRequested() {
    // Calls Show directly because Open fixes the speed at 1, and this overlay fades at 2.5.
    // OnAdRequestOver uses the same flags and speed.
    Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void UiManager::OnAdRequestOver() {
    Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

}  // namespace Daub
