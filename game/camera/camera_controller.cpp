/*
 * Moves the camera between two views, the level's framing and the skin preview, and shakes it on
 * demand. FrameLevel works out the framing and stores it as the rest pose; the swing back from a
 * preview and each turn of a shake start from that stored pose. Occlusion is separate and touches
 * only the far clip plane.
 */
#include "game/camera/camera_controller.h"

#include "engine/core/display.h"
#include "engine/core/entropy.h"
#include "engine/tween/tweens.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/skins/skins_events.h"
#include "game/ball/player_controller.h"
#include "game/camera/maze_framing.h"
#include "game/levels/level_generator.h"

namespace Daub {
namespace {

// Whatever lies further from the camera than this is not drawn, so the maze disappears while the
// camera keeps its place.
constexpr float OCCLUDED_FAR_CLIP_PLANE = 1.1F;

// x and z are relative to the ball.
constexpr Vec3 PREVIEW_POSITION{-1.2F, 7, -2.8F};
constexpr Vec3 PREVIEW_ANGLES{79.1F, 23.2F, 0};
constexpr float PREVIEW_TIME = 0.25F;

constexpr float SHAKE_STEP_TIME = 0.1F;
constexpr float SHAKE_DEGREES = 10;

// A point outside the sphere is drawn again, not pulled in to its surface, where such points would
// crowd. The sphere fills about 52% of the cube, so two draws are enough on average.
Vec3 RandomPointInUnitSphere() {
    while (true) {
        const Vec3 point{Entropy::Range(-1.0F, 1.0F), Entropy::Range(-1.0F, 1.0F), Entropy::Range(-1.0F, 1.0F)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void CameraController::Start() {
    camera = Object().Get<Camera>();
    // Read before the listeners are added, so that it holds the camera's own value and not the
    // occluded one.
    initialFarClipPlane = camera->farClip;
    EventManager::AddListener<Events::Core::Init>(this, &CameraController::OnInit);
    EventManager::AddListener<Events::UI::WorldOccluded>(this, &CameraController::OnWorldOccluded);
    EventManager::AddListener<Events::UI::WorldNoLongerOccluded>(this, &CameraController::OnWorldNoLongerOccluded);
    EventManager::AddListener<Events::Skins::SkinPreviewStart>(this, &CameraController::OnSkinPreviewStart);
    EventManager::AddListener<Events::Skins::SkinPreviewEnd>(this, &CameraController::OnSkinPreviewEnd);
}

void CameraController::LateUpdate() {
    // framedAspect is empty until the first framing, so nothing is framed before the first Init. A
    // change of shape during a preview waits: the stored aspect stays out of date, and the first
    // LateUpdate after the preview frames the level anew.
    if (framedAspect && framedAspect != Camera::Aspect() && !previewing) FrameLevel();
}

void CameraController::OnInit() {
    previewing = false;
    FrameLevel();
}

void CameraController::FrameLevel() {
    framedAspect = Camera::Aspect();
    const float height = Display::Current().Height();
    const FreeRows rows = freeRows ? freeRows() : FreeRows{0, height};
    // Pixel rows become view heights from -1 to 1: on a screen 1000 high, free rows from 200 to
    // 900 give -0.6 and 0.8.
    const MazeFraming framing = FrameMaze({.size = LevelGenerator::instance->GetCurrentLevelSize(),
                                           .fieldOfView = camera->fieldOfView,
                                           .aspect = Camera::Aspect(),
                                           .lowest = 2 * rows.bottom / height - 1,
                                           .highest = 2 * rows.top / height - 1});
    initialAngles = {MazeFraming::X_ROTATION, 0, 0};
    initialPosition = framing.Position();

    // A swing back from a preview would end at the last level's framing.
    Tweens::Kill(Object());
    Object().SetEulerAngles(initialAngles);
    Object().SetPosition(initialPosition);
}

void CameraController::OnWorldOccluded() {
    camera->farClip = OCCLUDED_FAR_CLIP_PLANE;
}

void CameraController::OnWorldNoLongerOccluded() {
    camera->farClip = initialFarClipPlane;
}

void CameraController::OnSkinPreviewStart() {
    previewing = true;
    const Vec3 ball = PlayerController::instance->Object().Position();
    Animate(PREVIEW_POSITION + Vec3(ball.x, 0, ball.z), PREVIEW_ANGLES);
}

void CameraController::OnSkinPreviewEnd() {
    previewing = false;
    Animate(initialPosition, initialAngles);
}

void CameraController::Animate(Vec3 position, Vec3 angles) {
    // Drops the swing under way, so that a preview closed early turns back from where the camera
    // is and two moves don't pull at it together.
    Tweens::Kill(Object());
    Tweens::Move(Object(), position, PREVIEW_TIME).SetEase(Ease::IN_OUT_QUAD);
    Tweens::Rotate(Object(), angles, PREVIEW_TIME, Space::WORLD).SetEase(Ease::IN_OUT_QUAD);
}

Routine CameraController::ShakeRoutine(float magnitude, float duration) {
    Tween turn;
    for (float timer = duration; timer > 0;) {
        // The swing fades in step with the time left: at magnitude 1 and half time, the offset is
        // at most 10 * 0.5 = 5 degrees long.
        const Vec3 offset = RandomPointInUnitSphere() * magnitude * SHAKE_DEGREES * (timer / duration);
        turn = Tweens::Rotate(Object(), initialAngles + offset, SHAKE_STEP_TIME);
        // Unscaled time keeps the shake's length the same at any time scale. The timer is checked
        // only between steps, so at short frames a duration of 0.25 makes three turns.
        for (float wait = SHAKE_STEP_TIME; wait > 0;) {
            co_await EndOfFrame();
            wait -= GameTime::UnscaledDeltaTime();
            timer -= GameTime::UnscaledDeltaTime();
        }
    }
    // The last turn may still be running and would compete with the turn back to rest.
    turn.Kill();
    Tweens::Rotate(Object(), initialAngles, SHAKE_STEP_TIME);
}

}  // namespace Daub
