/*
 * Follows one finger at each PreUpdate event and turns its distance from a start point into a
 * deflection, which the static getters hand out. The finger's id is kept until it lifts, so a
 * second finger can't take over the stick. The start point is set when the finger is captured
 * outside the UI, and Deflect measures from there in the frames that follow.
 */
#include "framework/core/input/p_joystick.h"

#include "engine/core/display.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/input/input.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/ui.h"

namespace Daub {
namespace {

constexpr float REFERENCE_SCREEN_HEIGHT = 1280;

}  // namespace

void PJoystick::Start() {
    Singleton::SetInstance(this, instance);
    config = App::GetJoystickConfig();
    EventManager::AddListener<Events::Core::PreUpdate>(this, &PJoystick::OnPreUpdate);
}

void PJoystick::OnPreUpdate() {
    if (!config.enabled) return;
    mousePressed = false;
    if (!FindPointer()) {
        mouseDown = false;
        pointerId = NO_POINTER;
        Center();
    }
    // With the id cleared above, this second search can pick up another finger that is already
    // down, in the same frame in which the first one lifted.
    const Touch* pointer = FindPointer();
    if (!pointer) return;

    // A finger over the UI is tracked too, but not captured. If it slides off, the stick starts at
    // the point where it left.
    pointerId = pointer->fingerId;
    pointerEndPosition = pointer->position;
    if (mouseDown) {
        Deflect(pointer->position);
    } else if (!Ui::IsPointerOverSceneObject()) {
        pointerStartPosition = pointer->position;
        mouseDown = true;
        mousePressed = true;
    }
}

void PJoystick::Deflect(Vec2 position) {
    // At a screen height of 2560 a radius of 50 becomes 100 pixels, and a dead zone of 0.1 becomes
    // 10.
    const float radius = config.radius * (Display::Current().Height() / REFERENCE_SCREEN_HEIGHT);
    const Vec2 offset = position - pointerStartPosition;
    const float distance = glm::length(offset);
    if (distance < radius * config.deadZone) return Center();

    // A distance of 0 gets this far only when the dead zone is 0, and dividing by it would spoil
    // the direction.
    const Vec2 direction = distance > 0 ? offset / distance : Vec2(1, 0);
    // For a radius of 100 and a finger 150 to the right, the start point moves 50 to the right. A
    // fixed stick instead pins the end point at 100. The deflection is 1 either way.
    if (distance > radius && config.dynamic) pointerStartPosition = position - direction * radius;
    if (distance > radius && !config.dynamic) pointerEndPosition = pointerStartPosition + direction * radius;
    mouseDrag = true;
    pointerMovementNormalized = direction;
    pointerMovement = direction * (std::min(radius, distance) / radius);
}

void PJoystick::Center() {
    mouseDrag = false;
    pointerMovement = Vec2(0);
    pointerMovementNormalized = Vec2(0);
}

const Touch* PJoystick::FindPointer() const {
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsDown() && (pointerId == NO_POINTER || touch.fingerId == pointerId)) return &touch;
    }
    return nullptr;
}

}  // namespace Daub
