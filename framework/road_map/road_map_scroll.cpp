#include "framework/road_map/road_map_scroll.h"

namespace Daub {

namespace {
// World units for a drag over the whole height of the screen.
constexpr float CAMERA_SCROLL_COEFFICIENT = 1.2F;
// The share of the speed that is lost in a second.
constexpr float CAMERA_DRAG_COEFFICIENT = 5;
constexpr float CAMERA_STOP_THRESHOLD = 0.01F;
}  // namespace

void RoadMapScroll::Update(const Touch* touch, float screenHeight, float deltaTime) {
    UpdateCameraScroll(touch, screenHeight, deltaTime);
    UpdateCameraFriction(deltaTime);
}

void RoadMapScroll::UpdateCameraScroll(const Touch* touch, float screenHeight, float deltaTime) {
    if (touch) Follow(*touch, screenHeight, deltaTime);
    z += speed * deltaTime;
    if (z < minZ) {
        z = minZ;
        speed = 0;
    }
}

void RoadMapScroll::UpdateCameraFriction(float deltaTime) {
    speed *= std::max(0.0F, 1 - CAMERA_DRAG_COEFFICIENT * deltaTime);
    if (std::abs(speed) < CAMERA_STOP_THRESHOLD) speed = 0;
}

void RoadMapScroll::Follow(const Touch& touch, float screenHeight, float deltaTime) {
    if (touch.phase == TouchPhase::ENDED) {
        speed = deltaTime > 0 ? lastDrag / deltaTime : 0;
        return;
    }
    speed = 0;
    lastDrag = touch.phase == TouchPhase::MOVED ? touch.deltaPosition.y / screenHeight * -CAMERA_SCROLL_COEFFICIENT : 0;
    z += lastDrag;
}

}  // namespace Daub
