/*
 * Fills the screen of a failed level and runs the timed offer of a revive. OnShow resets
 * everything a former showing may have left behind, then starts the countdown if the offer stands.
 * The countdown ends by itself, or StopCountdown ends it when the ad button is pressed or the
 * screen is shown again. Revives are counted through events, so the count outlives a single
 * showing.
 */
#include "framework/common_ui/fail_menu.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/score_manager.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

constexpr float BANNER_SECONDS = 0.25F;
constexpr float OFFER_FADE_SECONDS = 0.3F;

}  // namespace

void FailMenu::Start() {
    // The count starts over with a level and not with a showing, since one level can fail several
    // times.
    EventManager::AddListener<Events::Progression::Start>(this, [this] { reviveUseCount = 0; });
    EventManager::AddListener<Events::Progression::Revive>(this, [this] { ++reviveUseCount; });
}

void FailMenu::OnShow(const std::any& data) {
    // The cast throws if the data holds anything but a Fail. The reference points into the data,
    // so it must not be kept beyond this call.
    const auto& fail = std::any_cast<const Fail&>(data);
    // Set before the texts and the record, which both read it. The ad button reads it later too.
    challengeActive = ChallengesManager::instance->IsAnyChallengeActive();
    ShowTexts(fail);
    StopCountdown();
    ShowBanner();

    const bool offered = ShouldShowSecondChance(fail);
    auto& secondChance = Object().Child<CanvasGroup>("SecondChance");
    // A fade from the former showing may still run and would pull the new alpha down to 0.
    Tweens::Kill(secondChance);
    secondChance.alpha = offered ? 1 : 0;
    secondChance.blocksRaycasts = offered;
    if (offered) StartRoutine(UpdateAdButtonTimeout());

    ShowRecord();
}

void FailMenu::ShowTexts(const Fail& fail) const {
    const int number = challengeActive ? ChallengesManager::instance->GetActiveChallengeNumber()
                                       : LevelManager::instance->commonLevelNumber;
    // A progress of 0 leaves the line empty, while 42 gives "42% Completed".
    const bool showsProgress = !challengeActive && fail.progressPercent != 0;
    Object().Child<Text>("Banner/Texts/Text").text = challengeActive ? "Challenge\nFailed" : "Level\nFailed";
    Object().Child<Text>("Banner/Texts/LevelNumber").text = std::to_string(number);
    Object().Child<Text>("ProgressInfo").text = showsProgress ? fmt::format("{}% Completed", fail.progressPercent) : "";
    Object().Child<Text>("DeclineButton/Text").text = challengeActive ? "Tap to go home" : "Tap to restart";
}

void FailMenu::ShowRecord() const {
    const bool isRecord = !challengeActive && ScoreManager::instance->IsHighscore();
    Object().Child("NewRecordTitle").SetActive(isRecord);
    Object().Child("NewRecordScore").SetActive(isRecord);
    if (isRecord) Object().Child<Text>("NewRecordScore").text = std::to_string(ScoreManager::instance->highscore);
}

void FailMenu::ShowBanner() const {
    SceneObject& banner = Object().Child("Banner");
    // The screen is reused, so the banner has to shrink to nothing again before it can grow.
    banner.SetLocalScale(0);
    banner.SetLocalEulerAngles(Vec3(0));
    Tweens::Scale(banner, 1.0F, BANNER_SECONDS).SetEase(Ease::IN_QUAD).Unscaled();
    Ui::PlayAppearAnimation(banner.Child("Texts"));
}

bool FailMenu::ShouldShowSecondChance(const Fail& fail) const {
    // With a limit of 2, counts of 0 and 1 still allow the offer and a count of 2 ends it.
    return !App::IsRecordMode() && fail.canRevive && reviveUseCount < MAX_REVIVE_USE_COUNT &&
           AdManager::instance->IsRewardedAdReady();
}

Routine FailMenu::UpdateAdButtonTimeout() {
    auto& circle = Object().Child<Image>("SecondChance/HeartGroup/Circle");
    circle.fillAmount = 1;
    // The circle and the wait below run for the same time on the real clock, so they end together
    // even if game time stands still. After 5 of the 10 seconds the circle is half full.
    circleTweener.Replace(
        Tweens::Field(circle, circle.fillAmount, 0, SECOND_CHANCE_TIMEOUT).SetEase(Ease::LINEAR).Unscaled());
    co_await WaitRealtime(SECOND_CHANCE_TIMEOUT);

    auto& secondChance = Object().Child<CanvasGroup>("SecondChance");
    // Input goes first, so that the offer cannot be pressed while it fades.
    secondChance.blocksRaycasts = false;
    Tweens::Fade(secondChance, 0, OFFER_FADE_SECONDS).Unscaled();
}

void FailMenu::StopCountdown() {
    KillCircleAnimation();
    // Without this, a routine left waiting would wake later and fade out an offer that is no
    // longer its own.
    StopAllRoutines();
}

void FailMenu::OnAdButtonPressed() {
    // The use is not counted here: the event comes back to the listener from Start, which raises
    // the count.
    const auto revive = [self = Ref(*this)] {
        // The level may have been left before the ad ended.
        if (self && self->Object().IsActive()) EventManager::Call<Events::Progression::Revive>();
    };
    AdManager::instance->ShowRewardedAd(challengeActive ? "challenge-second-chance" : "second-chance", revive);
    StopCountdown();
}

void FailMenu::OnRestartPressed() {
    SceneTransitionManager::instance->RestartGameScene();
    if (const int number = ChallengesManager::instance->GetActiveChallengeNumber(); number > 0) {
        UiManagerBase::main->Invoke("ShowChallengeAfterSceneLoad", {number});
    }
}

bool FailMenu::HandleBackButton() {
    OnRestartPressed();
    return true;
}

}  // namespace Daub
