#include "tools/driver/game_moves.h"

#include "framework/core/startup/scene_transition_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"
#include "tools/driver/driver.h"
#include "tools/driver/maze_solver.h"

namespace Daub {
namespace {

bool IsInState(GameManager::State state) {
    return GameManager::instance && GameManager::instance->state == state;
}

bool IsWaitingForFirstTouch() {
    return IsInState(GameManager::State::READY_TO_PLAY) && !SceneTransitionManager::instance->IsTransitioning() &&
           PlayerController::instance->IsStartDelayOver();
}

void WaitForRest(Driver& driver) {
    const auto rests = [] {
        return !IsInState(GameManager::State::PLAYING) ||
               PlayerController::instance->GetMoveState() == PlayerController::MoveState::WAITING;
    };
    driver.Until(rests, "the ball rests");
}

}  // namespace

void EnterLevel(Driver& driver) {
    driver.Until(IsWaitingForFirstTouch, "a level waits for its first touch");
}

void SwipeThrough(Driver& driver, std::string_view directions) {
    WaitForRest(driver);
    for (const char direction : directions) {
        driver.Swipe(direction);
        WaitForRest(driver);
    }
}

void SolveLevel(Driver& driver) {
    if (!IsInState(GameManager::State::PLAYING)) EnterLevel(driver);
    WaitForRest(driver);
    const PlayerController& ball = *PlayerController::instance;
    const std::optional<std::string> moves = SolveMaze(ball.GetMap(), ball.GetMapPosition());
    if (!moves) throw DriverError("the maze cannot be finished from here");
    SwipeThrough(driver, *moves);
    if (!IsInState(GameManager::State::WON)) throw DriverError("the swipes " + *moves + " did not win the level");
}

}  // namespace Daub
