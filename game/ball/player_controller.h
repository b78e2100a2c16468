// The ball. It starts the level on the first touch, slides to the next wall on every swipe, paints what it passes, and
// decides after each stop whether the level is won or, in a challenge, lost.
//
// The maze builder and the SkinFactory have to start before it, so that they hear of a new or skipped level first.
#pragma once

#include "engine/tween/tween.h"
#include "game/ball/ball_body.h"
#include "game/ball/sliding.h"

namespace Daub {

class ParticleSystem;
class TrailRenderer;

class PlayerController final : public Component {
public:
    enum class MoveState { WAITING, MOVING };

    static inline Ref<PlayerController> instance;

    explicit PlayerController(float diameter) : bodySize(diameter) {}

    static constexpr float GetCellTraverseTime() { return CELL_TRAVERSE_TIME; }

    // The level's grid with the paint in it.
    const MazeMap& GetMap() const { return map; }
    // Where the ball rests, or where its move began.
    Vec2i GetMapPosition() const { return currentMapPosition; }
    int GetMoveCount() const { return moveCount; }
    MoveState GetMoveState() const { return moveState; }
    bool IsStartDelayOver() const { return startDelayTimer <= 0; }

    void OnRoadMapInvisible();

private:
    static constexpr float CELL_TRAVERSE_TIME = 0.045F;

    void Start() override;
    void Update() override;

    void OnInit();
    void OnWin();
    void OnSkinChanged();
    void OnLevelSkipped();
    void OnRevive();

    void StartLevelOnTouch() const;
    void UpdateInput();
    bool CheckForSwipe(Vec2 touchPosition);
    void UpdateMoveState();
    void BeginMove();
    void PaintPassedCells();
    void EndMove();
    void ArriveAtTarget();
    void CheckWin() const;
    void RaiseWin(bool perfect, int perfectReward) const;

    // Answers false for a cell that was painted already.
    bool MarkPainted(Vec2i cell);
    void Paint(Vec2i cell);
    Vec3 PositionOn(Vec2i cell) const;
    int GetMovesLeft() const;
    void UpdateMovesLeftText() const;

    float bodySize;
    BallBody body;
    Ref<TrailRenderer> trail;
    Ref<ParticleSystem> particleTrail;
    Ref<ParticleSystem> explosion;

    MazeMap map;
    Vec2i currentMapPosition{0};
    Vec2i targetMapPosition{0};
    MoveState moveState = MoveState::WAITING;
    Direction movingDirection = Direction::NONE;
    Tween moveTweener;
    int moveCount = 0;

    float startDelayTimer = 0;
    bool wasHoldingBeforeStartDelayWasOver = false;
    // Kept through a move, so that a swipe made during it is carried out when the ball stops.
    Direction swipeDirection = Direction::NONE;
    Vec2 previousTouchPosition{0};
    bool wasTouching = false;
};

}  // namespace Daub
