// The part of SkinsMenuPagesManager that deals in gems.
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"
#include "framework/skins/prize_payout.h"
#include "framework/skins/skins_manager.h"
#include "framework/skins/skins_menu_page_element.h"
#include "framework/skins/skins_menu_pages_manager.h"

namespace Daub {
namespace {

constexpr size_t LOTTERY_PICKS = 8;
const Vec3 HIGHLIGHT_SCALE{1.1F, 1.1F, 1};
constexpr float SWELL_SECONDS = 0.18F;
constexpr float SHRINK_SECONDS = 0.084F;
constexpr float PICK_PAUSE = 0.024F;
constexpr float SUSPENSE_SECONDS = 0.1F;
constexpr float CELEBRATION_SECONDS = 0.3F;
constexpr int AD_GEM_PARTICLES = 50;

// The cells that the lottery visits, none twice running. The last one wins.
std::vector<SkinsMenuPageElement*> DrawPicks(const std::vector<SkinsMenuPageElement*>& candidates) {
    // Needs at least one candidate, which OnBuyButtonPressed checks. A lone candidate is the
    // single pick; with two, A and B, the draw alternates A, B, A, B up to eight, because a draw
    // that repeats the last cell is thrown away and made again.
    std::vector picks{PRandom::Random(candidates)};
    while (candidates.size() > 1 && picks.size() < LOTTERY_PICKS) {
        if (auto* pick = PRandom::Random(candidates); pick != picks.back()) picks.push_back(pick);
    }
    return picks;
}

}  // namespace

void SkinsMenuPagesManager::OnBuyButtonPressed() {
    const int price = SkinsManager::instance->GetSkinPrice(currentSkinType, GetPageIndex());
    if (buyInProgress || GemManager::instance->gemCount < price) return;
    const Elements candidates = LockedElements(GetPageIndex());
    // With no locked skin left there is nothing to win, so it returns before any gems are taken.
    if (candidates.empty()) return UpdateButtons(GetPageIndex());

    UpdateBuyInProgress(true);
    EventManager::Call(Events::Progression::SpendGems(price));
    Analytics::OnSpendGems(price, Analytics::GemSink::SKIN);
    // UpdateBuyInProgress refreshed the tabs while the gems were still in hand; the badges depend
    // on what can be bought, so they are counted again after the payment.
    UpdateTabs(false);

    const Elements picks = DrawPicks(candidates);
    // The winner is settled before the animation starts, so OnPause, OnQuit and OnClose can hand
    // over the paid skin however far the lottery has come.
    boughtSkin = picks.back()->GetSkin();
    lottery = StartRoutine(AnimateBuy(picks));
}

Routine SkinsMenuPagesManager::AnimateBuy(Elements picks) {
    // This refers to the element itself, not to its slot in the vector, so it stays valid after
    // the pop.
    const SkinsMenuPageElement& winner = *picks.back();
    picks.pop_back();
    for (const SkinsMenuPageElement* pick : picks) {
        VibrationManager::Selection();
        Tweens::NewSequence()
            .Append(Tweens::Scale(pick->Object(), HIGHLIGHT_SCALE, SWELL_SECONDS))
            .Append(Tweens::Scale(pick->Object(), 1, SHRINK_SECONDS))
            .Unscaled();
        // Shorter than the 0.264 seconds of the whole pulse: the next cell starts to swell after
        // 0.204 seconds, while this one is still shrinking. Seven cells before the winner take
        // about 1.43 seconds.
        co_await WaitRealtime(SWELL_SECONDS + PICK_PAUSE);
    }
    if (!picks.empty()) co_await WaitRealtime(SUSPENSE_SECONDS);

    winner.GetSkin().Unlock();
    PrizePayout::CelebrateSkin(Panel().Child("Effects/BuyEffect"), winner.Object().Position());
    // From here on, a pause or a close finds nothing left to unlock.
    boughtSkin.reset();
    VibrationManager::Heavy();

    co_await WaitRealtime(CELEBRATION_SECONDS);
    UpdateBuyInProgress(false);
}

void SkinsMenuPagesManager::UnlockBoughtSkin() {
    // The field is emptied as it is read, so a pause followed by a close unlocks the skin once.
    if (const auto skin = std::exchange(boughtSkin, std::nullopt)) skin->Unlock();
}

void SkinsMenuPagesManager::OnClose() {
    if (!buyInProgress) return;
    // The routine is stopped first, or it would go on to unlock and celebrate in a closed shop.
    // During the celebration the skin is already unlocked, and just the buttons are left to
    // restore.
    lottery.Stop();
    UnlockBoughtSkin();
    UpdateBuyInProgress(false);
}

void SkinsMenuPagesManager::UpdateBuyInProgress(bool value) {
    buyInProgress = value;
    Panel().Child<Button>("../TopBar/BackButton").interactable = !value;
    Panel().Child<Button>("../PreviewArea").interactable = !value;

    SceneObject& buttons = Panel().Child("Buttons");
    buttons.Child<CanvasGroup>("BuyButton").blocksRaycasts = !value;
    if (value) {
        Ui::PlayDisappearAnimation(buttons);
    } else {
        // The buttons are brought up to date before they appear, since the purchase changed both
        // the gems and the page's locked skins.
        UpdateButtons(GetPageIndex());
        Ui::PlayAppearAnimation(buttons);
    }
    UpdateTabs(false);
}

void SkinsMenuPagesManager::OnAdButtonPressed() {
    if (buyInProgress) return;
    AdManager::instance->ShowRewardedAd("skins-menu-extra-gems", [self = Ref(this)] { self->OnAdWatched(); });
}

void SkinsMenuPagesManager::OnAdWatched() {
    const Vec3 from = Panel().Child("Buttons/AdButton").Position();
    PrizePayout::PayGems(GetAdGems(), Analytics::GemSource::AD);
    PrizePayout::CelebrateGems(from, AD_GEM_PARTICLES);
    // The added gems may now cover a price, which affects the buttons and the badges alike.
    UpdateButtons(GetPageIndex());
    UpdateTabs(false);
}

}  // namespace Daub
