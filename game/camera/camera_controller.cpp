#include "game/camera/camera_controller.h"

#include <tuple>

#include "engine/core/display.h"
#include "engine/core/entropy.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/cross_promotion/maelin_ad_manager.h"
#include "framework/skins/skins_events.h"
#include "game/ball/player_controller.h"
#include "game/levels/level_generator.h"
#include "game/maze/decoration_layout.h"
#include "game/maze/maze_walls.h"

namespace Daub {
namespace {

constexpr float X_ROTATION = 78;
constexpr float EXTRA_DISTANCE = 5;
// The view is at least this many times as wide as the maze.
constexpr float WIDTH_FACTOR = 1.25F;
constexpr float OCCLUDED_FAR_CLIP_PLANE = 1.1F;

// The slab's border is a cell wide, and the foot of its rim reaches at most this much further.
constexpr float SLAB_BORDER = 1;
constexpr float SLAB_REACH = SLAB_BORDER + 0.6F;
// In canvas units, between the maze and the card or the top band.
constexpr float CLEARANCE = 16;

// x and z are relative to the ball.
constexpr Vec3 PREVIEW_POSITION{-1.2F, 7, -2.8F};
constexpr Vec3 PREVIEW_ANGLES{79.1F, 23.2F, 0};
constexpr float PREVIEW_TIME = 0.25F;

constexpr float SHAKE_STEP_TIME = 0.1F;
constexpr float SHAKE_DEGREES = 10;

Vec3 RandomPointInUnitSphere() {
    while (true) {
        const Vec3 point{Entropy::Range(-1.0F, 1.0F), Entropy::Range(-1.0F, 1.0F), Entropy::Range(-1.0F, 1.0F)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void CameraController::Start() {
    camera = Object().Get<Camera>();
    initialFarClipPlane = camera->farClip;
    EventManager::AddListener<Events::Core::Init>(this, &CameraController::OnInit);
    EventManager::AddListener<Events::UI::WorldOccluded>(this, &CameraController::OnWorldOccluded);
    EventManager::AddListener<Events::UI::WorldNoLongerOccluded>(this, &CameraController::OnWorldNoLongerOccluded);
    EventManager::AddListener<Events::Skins::SkinPreviewStart>(this, &CameraController::OnSkinPreviewStart);
    EventManager::AddListener<Events::Skins::SkinPreviewEnd>(this, &CameraController::OnSkinPreviewEnd);
}

void CameraController::LateUpdate() {
    if (framedAspect && framedAspect != Camera::Aspect() && !previewing) FrameLevel();
}

void CameraController::OnInit() {
    previewing = false;
    FrameLevel();
}

void CameraController::FrameLevel() {
    framedAspect = Camera::Aspect();
    const Vec2 size = LevelGenerator::instance->GetCurrentLevelSize();
    const float tilt = Radians(X_ROTATION);
    const float viewWidthPerDistance = 2 * Camera::Aspect() * std::tan(Radians(camera->fieldOfView / 2));
    float distance = size.y * std::cos(tilt) + size.x * WIDTH_FACTOR / viewWidthPerDistance + EXTRA_DISTANCE;
    float lookAt = 0;
    if (const SceneObject* card = MaelinAdManager::UpcomingCard()) {
        std::tie(distance, lookAt) = ClearOf(*card, size, distance);
    }
    initialAngles = {X_ROTATION, 0, 0};
    initialPosition = Vec3(0, 0, lookAt) + Vec3(0, std::sin(tilt), -std::cos(tilt)) * distance;

    // A swing back from a preview would end at the last level's framing.
    Tweens::Kill(Object());
    Object().SetEulerAngles(initialAngles);
    Object().SetPosition(initialPosition);
}

// The camera looks down at the point (0, 0, lookAt) from the distance d. A point at the height h that lies z ahead of
// that one appears at the height y of the view (from -1 to 1) where
//     y * t * (d + z * cos(tilt) - h * sin(tilt)) = z * sin(tilt) + h * cos(tilt),
// with t the tangent of half the field of view. That is linear in d and lookAt, so the lowest point of the slab, the
// foot of its near side, can be put on the card's upper edge and, where the maze must also shrink, the highest one,
// the top of its far side, on the lower edge of the top band.
std::pair<float, float> CameraController::ClearOf(const SceneObject& card, Vec2 size, float distance) const {
    const ScreenMapping mapping = ScreenMapping::Of(card);
    const float height = Display::Current().Height();
    const float clearance = CLEARANCE * mapping.PixelsPerUnit();
    const float cardTop = mapping.ToScreen(card.GetRect().LocalRect()).Max().y + clearance;
    const float bandBottom = height - Display::Current().safeInsets.top - topBand * mapping.PixelsPerUnit() - clearance;
    const float lowest = 2 * cardTop / height - 1;
    const float highest = 2 * bandBottom / height - 1;

    const float t = std::tan(Radians(camera->fieldOfView / 2));
    const float sinTilt = std::sin(Radians(X_ROTATION));
    const float cosTilt = std::cos(Radians(X_ROTATION));
    const auto viewHeight = [=](float z, float h, float d) {
        return (z * sinTilt + h * cosTilt) / (t * (d + z * cosTilt - h * sinTilt));
    };
    // d * line.d + lookAt * line.lookAt = line.rest puts the point at z (in the world) and h on the view's height y.
    struct Line {
        float d;
        float lookAt;
        float rest;
    };
    const auto through = [=](float z, float h, float y) {
        const float ahead = y * t * cosTilt - sinTilt;
        return Line{y * t, -ahead, h * (cosTilt + y * t * sinTilt) - ahead * z};
    };
    const float nearZ = -(size.y / 2 + SLAB_REACH);
    const float farZ = size.y / 2 + SLAB_BORDER;

    if (viewHeight(nearZ, GROUND_HEIGHT, distance) >= lowest) return {distance, 0};
    const Line bottom = through(nearZ, GROUND_HEIGHT, lowest);
    // Raised as it is, unless its far side then reaches into the band.
    const float lookAt = (bottom.rest - bottom.d * distance) / bottom.lookAt;
    if (viewHeight(farZ - lookAt, WALL_BODY_HEIGHT, distance) <= highest) return {distance, lookAt};

    const Line top = through(farZ, WALL_BODY_HEIGHT, highest);
    const float determinant = bottom.d * top.lookAt - bottom.lookAt * top.d;
    return {(bottom.rest * top.lookAt - bottom.lookAt * top.rest) / determinant,
            (bottom.d * top.rest - bottom.rest * top.d) / determinant};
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
    Tweens::Kill(Object());
    Tweens::Move(Object(), position, PREVIEW_TIME).SetEase(Ease::IN_OUT_QUAD);
    Tweens::Rotate(Object(), angles, PREVIEW_TIME, Space::WORLD).SetEase(Ease::IN_OUT_QUAD);
}

Routine CameraController::ShakeRoutine(float magnitude, float duration) {
    Tween turn;
    for (float timer = duration; timer > 0;) {
        const Vec3 offset = RandomPointInUnitSphere() * magnitude * SHAKE_DEGREES * (timer / duration);
        turn = Tweens::Rotate(Object(), initialAngles + offset, SHAKE_STEP_TIME);
        for (float wait = SHAKE_STEP_TIME; wait > 0;) {
            co_await EndOfFrame();
            wait -= GameTime::UnscaledDeltaTime();
            timer -= GameTime::UnscaledDeltaTime();
        }
    }
    turn.Kill();
    Tweens::Rotate(Object(), initialAngles, SHAKE_STEP_TIME);
}

}  // namespace Daub
