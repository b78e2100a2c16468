/*
 * Polls the level number and the challenge state in Update, and fades and animates the badge when
 * the answer changes.
 */
#include "framework/progression/challenges_notification_controller.h"

#include "engine/ui/canvas_group.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"

namespace Daub {

bool ChallengesNotificationController::ShouldShow() {
    return LevelManager::instance->commonLevelNumber >= MIN_LEVEL &&
           !ChallengesManager::instance->hasPlayedAnyChallenge;
}

void ChallengesNotificationController::Update() {
    // Once shown, the badge goes only when a challenge has been played; the level is not asked
    // again. SetShowing is called on a change only, so the animation is not restarted at each
    // update.
    if (showing ? ChallengesManager::instance->hasPlayedAnyChallenge : ShouldShow()) SetShowing(!showing);
}

void ChallengesNotificationController::SetShowing(bool value) {
    showing = value;
    Object().Get<CanvasGroup>().alpha = showing ? 1 : 0;
    if (showing) {
        Object().Get<AnimatedUiElement>().Appear();
    } else {
        Object().Get<AnimatedUiElement>().Disappear();
    }
}

}  // namespace Daub
