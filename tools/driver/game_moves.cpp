#include "tools/driver/game_moves.h"

#include "engine/core/display.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/road_map/road_map.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"
#include "tools/driver/driver.h"
#include "tools/driver/maze_solver.h"

namespace Daub {
namespace {

constexpr int MAX_ROAD_MAP_DRAGS = 100;

bool IsInState(GameManager::State state) {
    return GameManager::instance && GameManager::instance->state == state;
}

bool IsWaitingForFirstTouch() {
    return IsInState(GameManager::State::READY_TO_PLAY) && !SceneTransitionManager::instance->IsTransitioning() &&
           PlayerController::instance->IsStartDelayOver();
}

bool IsOnRoadMap() {
    return RoadMap::instance && RoadMap::instance->IsVisible() && !SceneTransitionManager::instance->IsTransitioning();
}

// Drags the current level back into view if need be, and taps it.
void LeaveRoadMap(Driver& driver) {
    const auto target = [] {
        const Vec2 point = RoadMap::instance->CurrentLevelScreenPoint() / Vec2(Display::Current().size);
        return Vec2(point.x, 1 - point.y);
    };
    const Vec2 middle(0.5F);
    for (int drags = 0; drags < MAX_ROAD_MAP_DRAGS && std::abs(target().y - middle.y) > 0.4F; ++drags) {
        driver.Drag(middle, {middle.x, target().y < middle.y ? 0.9F : 0.1F}, 0.5);
    }
    driver.Tap(target());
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
    constexpr std::string_view WHAT = "a level waits for its first touch";
    driver.Until([] { return IsOnRoadMap() || IsWaitingForFirstTouch(); }, WHAT);
    if (IsOnRoadMap()) LeaveRoadMap(driver);
    driver.Until(IsWaitingForFirstTouch, WHAT);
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
