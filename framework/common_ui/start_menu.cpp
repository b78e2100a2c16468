/*
 * Runs the home screen's buttons and the sliding bar at its bottom. The first showing builds the
 * bar from the configured entries and measures its resting place. Later showings reuse both,
 * refresh locks and badges, and slide the bar in from below. The bar's children stand in the order
 * of the configured entries, and UpdateButtons pairs the two by index. FeatureOf is the one table
 * that ties a button's type to its screen and its news.
 */
#include "framework/common_ui/start_menu.h"

#include <fmt/core.h>

#include "engine/core/display.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/common_ui.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/daily/daily.h"
#include "framework/progression/challenges_notification_controller.h"
#include "framework/progression/level_manager.h"
#include "framework/roulette/roulette.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/social/offer_manager.h"
#include "framework/services/social/os.h"
#include "framework/services/social/social_manager.h"
#include "framework/skins/skins_notification_controller.h"

namespace Daub {
namespace {

constexpr float BAR_HIDE_OFFSET = 60;
constexpr float BAR_Y_WITHOUT_BANNER = 15;
constexpr float BAR_SLIDE_SECONDS = 0.2F;
constexpr float RATE_PAGE_DELAY = 0.1F;

// What lies behind a bottom button.
struct Feature {
    // The method of the UI manager that opens its screen.
    const char* opener = nullptr;
    // Whether something waits for the player there, which puts a badge on the button.
    bool (*hasNews)() = nullptr;
};

// Types without a screen get two null pointers, so callers must test a field before using it.
Feature FeatureOf(StartMenu::BottomButton type) {
    using enum StartMenu::BottomButton;
    switch (type) {
        case CHALLENGE: return {"ShowChallengesMenu", ChallengesNotificationController::ShouldShow};

        case SKINS: return {"ShowSkinsMenu", [] { return SkinsNotificationController::GetCount() > 0; }};

        case ROULETTE: return {"ShowRouletteMenu", [] { return Roulette::instance->IsReady(); }};

        case REWARD: return {"ShowDailyRewardMenu", [] { return Daily::instance->dailyReward->IsReady(); }};

        case MISSIONS:
            return {"ShowDailyMissionsMenu", [] { return Daily::instance->dailyMissions->GetNotificationCount() > 0; }};

        case RATE:
        case IDLE: break;
    }
    return {};
}

bool HasBanner() {
    return AdManager::AreAdsEnabled() && AdManager::AreBannerAdsEnabled();
}

void SetBadge(const SceneObject& button, bool shown) {
    const SceneObject& notifications = button.Child("Notifications");
    const int last = notifications.ChildCount() - 1;
    // Of three children, only the one at index 2 can show; the others are always hidden. Without
    // children, last is -1 and the loop does nothing.
    for (int i = 0; i <= last; ++i) notifications.ChildAt(i).SetActive(shown && i == last);
}

void SetLock(const SceneObject& button, bool locked, int lockLevel) {
    button.Get<Button>().interactable = !locked;
    button.Child("Lock").SetActive(locked);
    if (locked) button.Child<Text>("Lock/Text").text = fmt::format("Level {}", lockLevel);
}

}  // namespace

void StartMenu::OnShow(const std::any& data) {
    // OnHide may have stopped RequestRatePage between setting this flag and clearing it, which
    // would leave the rate button dead.
    rateInProgress = false;
    if (!buttonsBar) {
        CreateButtonsBar();
        MeasureButtonsBar();
    }
    UpdateButtons();
    // The cast throws unless the data holds exactly a float; an int or a double will not do.
    StartRoutine(ShowButtonsBar(std::any_cast<float>(data)));
    if (CommonUi::instance->config.hasStartOverlay) Object().Child("StartOverlay").SetActive(true);
}

void StartMenu::OnHide() {
    StopAllRoutines();
    if (!buttonsBar) return;
    Tweens::Kill(*buttonsBar);
    Tweens::AnchoredMove(*buttonsBar, Axis::Y, HiddenBarY(), BAR_SLIDE_SECONDS).SetEase(Ease::IN_QUAD).Unscaled();
}

void StartMenu::OnSettingsButtonPressed() {
    UiManagerBase::main->Invoke("ShowSettingsMenu");
}

void StartMenu::OnShareButtonPressed() {
    SocialManager::instance->ShareSimple();
}

void StartMenu::OnInstagramButtonClicked() {
    SocialManager::instance->OpenInstagram();
    OfferManager::instance->OnInstagramOfferAccepted();
}

void StartMenu::OnRateButtonPressed() {
    if (!rateInProgress) StartRoutine(RequestRatePage());
}

Routine StartMenu::RequestRatePage() {
    rateInProgress = true;
    co_await WaitSeconds(RATE_PAGE_DELAY);
    Utils::OS::OpenRatePage(false);
    rateInProgress = false;
}

void StartMenu::OnBottomButtonPressed(BottomButton type) {
    // RATE has no opener, so it does not reach the call below, and IDLE does neither.
    if (type == BottomButton::RATE) OnRateButtonPressed();
    if (const char* opener = FeatureOf(type).opener) UiManagerBase::main->Invoke(opener);
}

void StartMenu::CreateButtonsBar() {
    // Children already in the bar would shift the indices that UpdateButtons counts on. They go at
    // once, as the loop waits for the count to fall.
    buttonsBar = Object().Child("ButtonsBar");
    while (buttonsBar->ChildCount() > 0) buttonsBar->ChildAt(0).DestroyNow();
    for (const BottomButtonData& entry : CommonUi::instance->config.startMenuBottomButtons) {
        auto& button = config.buttonTemplates.at(entry.type)->Instantiate(buttonsBar.Get()).Get<Button>();
        button.actions = {[this, type = entry.type](SceneObject&) { OnBottomButtonPressed(type); }};
    }
}

void StartMenu::MeasureButtonsBar() {
    // The inset is added last: without a banner, an inset of 40 at a scale of 0.5 gives 15 + 40 *
    // 0.5 = 35.
    buttonsBarInitialY = RestingBarY(buttonsBar->GetRect().AnchoredPosition().y);
    buttonsBarHeight = buttonsBar->GetRect().Size().y;
    if (!HasBanner()) Object().Child("BottomBar").SetActive(false);
    buttonsBarInitialY += Display::Current().safeInsets.bottom * SafeAreaUiElement::GetCanvasScale(Object());
}

void StartMenu::UpdateButtons() const {
    int index = 0;
    for (const BottomButtonData& entry : CommonUi::instance->config.startMenuBottomButtons) {
        const SceneObject& button = buttonsBar->ChildAt(index++);
        // A lock level of 5 bars the button at levels 1 to 4 and frees it at 5.
        const bool locked = LevelManager::instance->commonLevelNumber < entry.lockLevel;
        const auto hasNews = FeatureOf(entry.type).hasNews;
        // The order matters: a locked button's news is not asked for, and a null hasNews is not
        // called.
        SetBadge(button, !locked && hasNews && hasNews());
        SetLock(button, locked, entry.lockLevel);
    }
}

Routine StartMenu::ShowButtonsBar(float delay) {
    // Comes before the wait and the check, so that a bar not due on this level stays out of sight.
    PlaceButtonsBarHidden();
    if (delay > 0) co_await WaitRealtime(delay);
    if (!HasButtonsBar()) co_return;
    Tweens::AnchoredMove(*buttonsBar, Axis::Y, buttonsBarInitialY, BAR_SLIDE_SECONDS)
        .SetEase(Ease::OUT_QUAD)
        .Unscaled();
}

void StartMenu::PlaceButtonsBarHidden() const {
    // The slide out from OnHide may still be running and would move the bar again.
    Tweens::Kill(*buttonsBar);
    buttonsBar->GetRect().SetAnchoredY(HiddenBarY());
}

bool StartMenu::HasButtonsBar() {
    const CommonUiConfig& settings = CommonUi::instance->config;
    return LevelManager::instance->commonLevelNumber >= settings.startMenuMinLevel &&
           !settings.startMenuBottomButtons.empty();
}

float StartMenu::RestingBarY(float laidOutY) {
    return HasBanner() ? laidOutY : BAR_Y_WITHOUT_BANNER;
}

float StartMenu::HiddenBarY() const {
    // A bar resting at 35 and 200 high hides at 35 - 200 - 60 = -225.
    return buttonsBarInitialY - buttonsBarHeight - BAR_HIDE_OFFSET;
}

}  // namespace Daub
