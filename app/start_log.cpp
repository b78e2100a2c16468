/*
 * Writes each of its two log lines at most once per StartLog, using flags that are set and never
 * cleared.
 */
#include "app/start_log.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"

namespace Daub {

bool IsWaitingForFirstTouch() {
    // READY_TO_PLAY alone is not enough: a scene transition may still be going on, or the start
    // delay may still be running.
    return GameManager::instance && GameManager::instance->state == GameManager::State::READY_TO_PLAY &&
           !SceneTransitionManager::instance->IsTransitioning() && PlayerController::instance->IsStartDelayOver();
}

void StartLog::OnFrameShown() {
    if (!std::exchange(hadPicture, true)) Log::Info("{}", FIRST_PICTURE);
    if (hadLevel || !IsWaitingForFirstTouch()) return;
    hadLevel = true;
    Log::Info("{}", FIRST_LEVEL);
}

}  // namespace Daub
