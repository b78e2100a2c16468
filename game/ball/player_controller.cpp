/*
 * Drives the ball through a level. OnInit loads the grid and places the ball; Update then waits
 * out the start delay and acts on the game's state, reading input before the move state so that a
 * swipe can act in the same frame. A move runs from BeginMove through PaintPassedCells, which its
 * tween calls, to EndMove, which checks the result. The grid in `map` ties these together:
 * painting turns floor cells into painted ones, and the level is won when no floor is left.
 */
#include "game/ball/player_controller.h"

#include <limits>

#include "engine/core/display.h"
#include "engine/core/entropy.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/road_map/road_map.h"
#include "framework/skins/skins_events.h"
#include "game/game_events.h"
#include "game/game_manager.h"
#include "game/levels/level_generator.h"
#include "game/maze/envirnoment_controller.h"
#include "game/ui/ui_manager.h"

namespace Daub {
namespace {

using State = GameManager::State;

constexpr float START_DELAY = 0.5F;
constexpr float BONUS_START_DELAY = 0.25F;
constexpr float ROAD_MAP_START_DELAY = 0.1F;

// A cell is painted when the ball's centre crosses its edge.
constexpr float OFFSET_FOR_SET_PASSED_FROM_CENTER = -0.5F;
constexpr int REVIVE_MOVES = 5;
constexpr int EXPLOSION_PARTICLES = 30;
constexpr float PITCH_VARIATION = 0.1F;

bool IsChallenge() {
    return ChallengesManager::instance->IsAnyChallengeActive();
}

}  // namespace

void PlayerController::OnRoadMapInvisible() {
    // Replaces whatever is left of the level's own delay.
    startDelayTimer = ROAD_MAP_START_DELAY;
}

void PlayerController::Start() {
    // A second ball removes itself before it adds any listeners, so events are not handled twice.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    trail = Object().Child<TrailRenderer>("Trail");
    particleTrail = Object().Child<ParticleSystem>("ParticleTrail");
    explosion = Object().Child<ParticleSystem>("Explosion");

    EventManager::AddListener<Events::Core::Init>(this, &PlayerController::OnInit);
    EventManager::AddListener<Events::Progression::Win>(this, &PlayerController::OnWin);
    EventManager::AddListener<Events::Skins::SkinChanged>(this, &PlayerController::OnSkinChanged);
    EventManager::AddListener<Events::Progression::SkipLevel>(this, &PlayerController::OnLevelSkipped);
    EventManager::AddListener<Events::Progression::Revive>(this, &PlayerController::OnRevive);
}

void PlayerController::Update() {
    if (!IsStartDelayOver()) {
        if (!RoadMap::instance->IsVisible()) startDelayTimer -= GameTime::UnscaledDeltaTime();
        // A finger already down when the delay ends gives no new press, so the hold is remembered
        // and StartLevelOnTouch accepts it as the touch.
        wasHoldingBeforeStartDelayWasOver = Input::GetMouseButton();
        return;
    }
    const State gameState = GameManager::instance->state;
    if (gameState == State::READY_TO_PLAY) {
        StartLevelOnTouch();
    } else if (gameState == State::PLAYING) {
        UpdateInput();
        UpdateMoveState();
    } else if (gameState == State::WON) {
        // The ball rides the floor's wave.
        Vec3 position = Object().Position();
        // Half the diameter lifts the centre so that the ball rests on the floor.
        position.y = EnvirnomentController::instance->GetMapPositionFloorY(currentMapPosition) + bodySize / 2;
        Object().SetPosition(position);
    }
}

void PlayerController::OnInit() {
    // A move that outlived its level would paint the old maze's cells into the new one.
    moveTweener.Kill();
    moveState = MoveState::WAITING;
    moveCount = 0;
    startDelayTimer = LevelManager::instance->bonusActivated ? BONUS_START_DELAY : START_DELAY;
    wasHoldingBeforeStartDelayWasOver = false;
    swipeDirection = Direction::NONE;
    wasTouching = false;
    // Comes after the move count is reset, because it also rewrites the label of moves left.
    OnSkinChanged();

    const LevelData::Level& level = LevelGenerator::instance->GetCurrentLevelData();
    map = level.TransformAndGetMap();
    currentMapPosition = level.TransformAndGetStartPosition();
    // The start cell is painted at once, as no move has to pass over it to win.
    Paint(currentMapPosition);
    Object().SetPosition(PositionOn(currentMapPosition));

    trail->SetEnabled(true);
    // Cleared after the ball is placed, so the jump from the old level's end leaves no streak.
    trail->Clear();
    particleTrail->Stop();
    particleTrail->Clear();
    particleTrail->Play();
    explosion->Clear();
}

void PlayerController::OnWin() {
    trail->SetEnabled(false);
    particleTrail->Stop();
}

void PlayerController::OnSkinChanged() {
    body.Attach(Object().Child("Body").ChildAt(0));
    UpdateMovesLeftText();
}

void PlayerController::OnLevelSkipped() {
    if (GameManager::instance->state != State::PLAYING) return;
    // So that the level is never perfect.
    moveCount = std::numeric_limits<int>::max();
    if (moveState == MoveState::MOVING) {
        moveTweener.Complete();
        // Makes the target the current cell, which Update uses for the floor's height once the
        // level is won.
        ArriveAtTarget();
    }
    body.Settle();
    // The builder has painted them all.
    for (const Vec2i cell : FloorCells(map)) map[cell] = Cell::PAINTED;
    RaiseWin(false, 0);
}

void PlayerController::OnRevive() {
    // Moves left are the perfect count less the moves made, so lowering the count gives moves
    // back: with a perfect count of 12 and 12 moves made, the count drops to 7 and 5 are left.
    moveCount -= REVIVE_MOVES;
    UpdateMovesLeftText();
}

void PlayerController::StartLevelOnTouch() const {
    const bool touched = Input::GetMouseButtonDown() || wasHoldingBeforeStartDelayWasOver;
    if (touched && !Ui::IsPointerOverSceneObject() && UiManager::instance->CanStartGame() &&
        !RoadMap::instance->IsVisible()) {
        EventManager::Call<Events::Progression::Start>();
    }
}

// A swipe fires while the finger is still moving, and the next one is measured from where it fired.
void PlayerController::UpdateInput() {
    if (!Input::GetMouseButton()) {
        wasTouching = false;
        return;
    }
    const Vec2 currentTouchPosition = Input::MousePosition();
    // While no swipe is recognised the old reference point stays, so a slow drag adds up over
    // several frames. The first frame of a touch has nothing to compare with and just records its
    // point.
    if (wasTouching && !CheckForSwipe(currentTouchPosition)) return;
    wasTouching = true;
    previousTouchPosition = currentTouchPosition;
}

bool PlayerController::CheckForSwipe(Vec2 touchPosition) {
    swipeDirection = ReadSwipe(touchPosition - previousTouchPosition, Display::Current().Width());
    return swipeDirection != Direction::NONE;
}

void PlayerController::UpdateMoveState() {
    if (moveState == MoveState::WAITING) {
        targetMapPosition = SlideTarget(map, currentMapPosition, swipeDirection);
        // A swipe that leaves the ball in its own cell starts no move and is not counted.
        if (targetMapPosition != currentMapPosition) BeginMove();
    } else if (!moveTweener.IsActive()) {
        EndMove();
    }
}

void PlayerController::BeginMove() {
    EventManager::Call<Events::Game::MoveBall>();
    moveState = MoveState::MOVING;
    // Input can change swipeDirection during the move, while the painting has to follow the
    // direction the ball set out in.
    movingDirection = swipeDirection;

    const Vec2i cells = targetMapPosition - currentMapPosition;
    // Time grows with distance, so the speed is the same for any move: 6 cells take 0.27 seconds.
    const float seconds = static_cast<float>(std::abs(cells.x) + std::abs(cells.y)) * CELL_TRAVERSE_TIME;
    moveTweener = Tweens::Move(Object(), PositionOn(targetMapPosition), seconds).SetEase(Ease::LINEAR);
    moveTweener.OnUpdate([this] { PaintPassedCells(); });
    body.AnimateMove(cells, seconds);
    if (const auto whoosh = AudioManager::Sfx().Play(GameManager::SFX_CONFIG_ID, "transition")) {
        whoosh->SetPitch(Entropy::Range(1 - PITCH_VARIATION, 1 + PITCH_VARIATION));
    }

    ++moveCount;
    UpdateMovesLeftText();
}

void PlayerController::PaintPassedCells() {
    const Vec2i step = StepOf(movingDirection);
    // Rows grow towards negative z, hence the sign.
    const Vec3 heading(step.x, 0, -step.y);
    // Each update walks again from the move's first cell, so a slow frame that carries the ball
    // over several cells skips none. With cells one unit apart, a ball 1.6 units along has reached
    // cell 2 (-0.4) but not cell 3 (-1.4). The target must lie in line with the step, or the loop
    // would not end.
    for (Vec2i cell = currentMapPosition; cell != targetMapPosition + step; cell += step) {
        if (glm::dot(Object().Position() - PositionOn(cell), heading) < OFFSET_FOR_SET_PASSED_FROM_CENTER) break;
        if (MarkPainted(cell)) {
            EnvirnomentController::instance->SetMapPositionPassedAnimated(cell, step, cell == targetMapPosition);
        }
    }
}

void PlayerController::EndMove() {
    // The last cell has to be painted before CheckWin counts the floor that is left.
    ArriveAtTarget();
    CheckWin();
    body.AnimateStop();
    AudioManager::Sfx().Play(GameManager::SFX_CONFIG_ID, "kick");
    explosion->Emit(EXPLOSION_PARTICLES);
    // A win has a haptic of its own.
    if (GameManager::instance->state != State::WON) VibrationManager::Light();
}

void PlayerController::ArriveAtTarget() {
    moveState = MoveState::WAITING;
    currentMapPosition = targetMapPosition;
    // Puts the ball exactly on its cell, whatever the tween's last update left.
    Object().SetPosition(PositionOn(currentMapPosition));
    Paint(currentMapPosition);
}

void PlayerController::CheckWin() const {
    // The win is tested first, so a challenge's last move can still win by finishing the floor.
    // With a perfect count of 12, the 12th move leaves 0 and is perfect; a 13th leaves -1 and is
    // not. In a challenge, 0 left with floor remaining is a loss.
    if (map.Count(Cell::FLOOR) == 0) {
        RaiseWin(GetMovesLeft() >= 0, EnvirnomentController::instance->GetLevelPerfectRewardGems());
    } else if (IsChallenge() && GetMovesLeft() <= 0) {
        EventManager::Call(Events::Progression::Fail{0, true});
    }
}

void PlayerController::RaiseWin(bool perfect, int perfectReward) const {
    const int reward = EnvirnomentController::instance->GetLevelRewardGems(IsChallenge());
    EventManager::Call(Events::Progression::Win{reward, perfect, perfectReward});
}

bool PlayerController::MarkPainted(Vec2i cell) {
    // Stops a cell crossed twice, or painted on the way and again on arrival, from raising the
    // event again.
    if (map[cell] == Cell::PAINTED) return false;
    EventManager::Call<Events::Game::PaintTile>();
    map[cell] = Cell::PAINTED;
    return true;
}

void PlayerController::Paint(Vec2i cell) {
    if (MarkPainted(cell)) EnvirnomentController::instance->SetMapPositionPassed(cell, true);
}

Vec3 PlayerController::PositionOn(Vec2i cell) const {
    return CellToWorld(map.Size(), cell, bodySize / 2);
}

int PlayerController::GetMovesLeft() const {
    // Falls below zero once the player has used more moves than the perfect count.
    return LevelGenerator::instance->GetCurrentLevelData().GetPerfectMoveCount() - moveCount;
}

void PlayerController::UpdateMovesLeftText() const {
    if (!IsChallenge()) return;
    // The label belongs to the skin's model, so it is looked up each time, and a skin without one
    // is passed over.
    if (auto* text = body.SkinParent().FindInChildren<WorldText>()) text->text = std::to_string(GetMovesLeft());
}

}  // namespace Daub
