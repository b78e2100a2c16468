/*
 * Spins a pooled gem and runs its collection. The model's active state tells whether the gem is
 * still to be had: OnStart switches it on for each use, and the collect routine switches it off.
 */
#include "game/maze/gem_controller.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/progression/progression_events.h"

namespace Daub {
namespace {

// Degrees a second.
constexpr float ROTATE_SPEED = 90;
constexpr double COLLECT_EFFECT_TIME = 2;

}  // namespace

void GemController::OnStart() {
    model = Object().Child("Model");
    model->SetActive(true);
    collectEffect = Object().Child("CollectEffect");
    collectEffect->SetActive(false);
    ReusableObject::OnStart();
}

void GemController::Collect() {
    // The object itself stays active while its effect plays.
    if (model->IsActive()) StartRoutine(OnCollectInternal());
}

void GemController::Update() {
    // Wrapping keeps the angle small however long the gem turns: 359 plus 3 becomes 2.
    angles.y = std::fmod(angles.y + GameTime::DeltaTime() * ROTATE_SPEED, 360.0F);
    Object().SetLocalEulerAngles(angles);
}

Routine GemController::OnCollectInternal() {
    EventManager::Call(Events::Progression::AddGems{1});
    VibrationManager::Selection();
    // From here on Collect does nothing, so the gem cannot pay twice during the effect.
    model->SetActive(false);
    collectEffect->SetActive(true);
    co_await WaitSeconds(COLLECT_EFFECT_TIME);
    Object().SetActive(false);
}

}  // namespace Daub
