/*
 * Emits gem and key particles and watches each frame for those that reach their counters. A gem
 * request takes an effect from the pool, or copies a new one, and starts two routines: one emits
 * in small portions, the other gives the effect back when its particles are gone. The force fields
 * are handed to the particle systems, while Update decides what has arrived, removes it and sends
 * the events that the counters listen to.
 */
#include "framework/common_ui/inventory_effects_manager.h"

#include "engine/render/camera.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/progression_events.h"

namespace Daub {
namespace {

constexpr int GEMS_PER_EMISSION = 2;
constexpr float EMISSION_INTERVAL = 0.03F;
constexpr float MIN_BUSY_SECONDS = 2.5F;
constexpr float ARRIVAL_DISTANCE = 1;
// How far below its counter a particle counts as arrived, so that a fast one cannot fly past.
constexpr float GEM_ARRIVAL_DEPTH = 0;
constexpr float KEY_ARRIVAL_DEPTH = 1;

void EmitAt(ParticleSystem& system, Vec2 point, int count) {
    // Only x and y move. The system keeps its own depth.
    system.Object().SetPosition({point, system.Object().Position().z});
    system.Emit(count);
}

// Answers how many it removed.
int RemoveArrived(ParticleSystem& system, Vec2 target, float depth) {
    int arrived = 0;
    for (Particle& particle : system.Particles()) {
        const Vec2 way = target - Vec2(particle.position);
        // A particle arrives when it is near the target, or no further below it than the depth,
        // however far to the side. With a depth of 1, a key 0.8 below and 5 to the side has
        // arrived. Dead particles are passed over, so that one ended here is not counted again
        // while it is still listed.
        if (particle.remainingLifetime <= 0 || (glm::length(way) > ARRIVAL_DISTANCE && way.y > depth)) continue;
        particle.remainingLifetime = 0;
        ++arrived;
    }
    return arrived;
}

Vec2 WorldToUi(Vec3 worldPosition) {
    const Camera& ui = *UiManagerBase::main->GetUiCamera();
    const Vec2 fromCenter = Vec2(Camera::Main()->WorldToViewport(worldPosition)) - 0.5F;
    // The viewport runs from 0 to 1, so 0.5 is its center, and an orthographic camera sees twice
    // its size in height. With a size of 5 and an aspect of 0.5, the viewport point (0.75, 1) lies
    // 1.25 right of and 5 above the UI camera.
    return Vec2(ui.Object().Position()) + fromCenter * Vec2(Camera::Aspect(), 1) * (2 * ui.orthographicSize);
}

}  // namespace

void InventoryEffectsManager::GemEffect::SetActive(bool active) const {
    system->Object().SetActive(active);
    field->Object().SetActive(active);
}

void InventoryEffectsManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void InventoryEffectsManager::Start() {
    using Request = Events::UI::AddGemParticlesWorld;
    EventManager::AddListener<Events::Core::End>(this, &InventoryEffectsManager::Clear);
    EventManager::AddListener<Request>(this,
                                       [this](const Request& gems) { AddGems(gems.position, gems.particleCount); });

    gemParticleSystemsParent = Object().Child("GemParticleSystems");
    gemForceFieldsParent = Object().Child("GemForceFields");
    RegisterGemEffect(gemParticleSystemsParent->ChildAt(0), gemForceFieldsParent->ChildAt(0));
    while (std::ssize(gemEffects) < GEM_PARTICLE_SYSTEMS_POOL_SIZE) CopyGemEffect();
    // The deque holds copies of the pairs, but both lists refer to the same scene objects.
    availableGemEffects.assign(gemEffects.begin(), gemEffects.end());

    keyEffect = Object().Child<ParticleSystem>("KeyParticles");
    keyForceField = Object().Child<ParticleForceField>("KeyForceField");
    keyEffect->forceFields = {keyForceField};
}

InventoryEffectsManager::GemEffect InventoryEffectsManager::RegisterGemEffect(SceneObject& system, SceneObject& field) {
    const GemEffect effect{system.Get<ParticleSystem>(), field.Get<ParticleForceField>()};
    effect.system->forceFields = {effect.field};
    // Emptied and switched off, so that a copy starts unused whatever the first effect is doing at
    // the time.
    effect.system->Clear();
    effect.SetActive(false);
    // Returned by value, since a reference into the vector would dangle once the vector grows.
    return gemEffects.emplace_back(effect);
}

InventoryEffectsManager::GemEffect InventoryEffectsManager::CopyGemEffect() {
    const GemEffect original = gemEffects.front();
    return RegisterGemEffect(original.system->Object().Instantiate(gemParticleSystemsParent.Get()),
                             original.field->Object().Instantiate(gemForceFieldsParent.Get()));
}

InventoryEffectsManager::GemEffect InventoryEffectsManager::TakeGemEffect() {
    // A fourth request while three effects are busy makes a fourth one. It joins the queue when it
    // is released, so the pool keeps its largest size.
    if (availableGemEffects.empty()) return CopyGemEffect();
    GemEffect effect = availableGemEffects.front();
    availableGemEffects.pop_front();
    return effect;
}

void InventoryEffectsManager::AddGems(Vec3 position, int particleCount) {
    const GemEffect effect = TakeGemEffect();
    effect.SetActive(true);
    StartRoutine(EmitGems(effect, position, particleCount));
    StartRoutine(ReleaseWhenDone(effect));
}

Routine InventoryEffectsManager::EmitGems(GemEffect effect, Vec3 position, int count) {
    // A count of 5 goes out as 2, 2 and 1. A count of 0 emits nothing, yet the effect stays taken
    // for its shortest time.
    for (int remaining = count; remaining > 0; remaining -= GEMS_PER_EMISSION) {
        EmitAt(*effect.system, position, std::min(GEMS_PER_EMISSION, remaining));
        co_await WaitRealtime(EMISSION_INTERVAL);
    }
}

Routine InventoryEffectsManager::ReleaseWhenDone(GemEffect effect) {
    // Before the first gems are out the system is empty too, so the particle count alone would
    // release the effect too early.
    co_await WaitRealtime(MIN_BUSY_SECONDS);
    while (effect.system->ParticleCount() > 0) co_await NextFrame();
    availableGemEffects.push_back(effect);
    effect.SetActive(false);
}

void InventoryEffectsManager::AddKey(Vec3 worldPosition) {
    // Keys come from the game's world and must be carried over to the UI camera's, where gem
    // positions already are.
    EmitAt(*keyEffect, WorldToUi(worldPosition), 1);
}

void InventoryEffectsManager::Clear() {
    for (int i = 0; i < GEM_PARTICLE_SYSTEMS_POOL_SIZE; ++i) gemEffects[i].system->Clear();
    keyEffect->Clear();
}

// The targets are read anew each frame, since they move with the window's size.
void InventoryEffectsManager::Update() {
    // All arrivals are summed before an event goes out. A listener that asks for more gems could
    // otherwise grow the vector during the loop over it.
    int gems = 0;
    for (const GemEffect& effect : gemEffects) {
        // All gem effects share one target, the parent of the force fields.
        gems += RemoveArrived(*effect.system, gemForceFieldsParent->Position(), GEM_ARRIVAL_DEPTH);
    }
    for (; gems > 0; --gems) EventManager::Call<Events::UI::GemParticleAbsorbed>();

    const int keys = RemoveArrived(*keyEffect, keyForceField->Object().Position(), KEY_ARRIVAL_DEPTH);
    for (int key = 0; key < keys; ++key) {
        // Each event carries the present total, so two keys arriving in one frame announce the
        // same number twice.
        EventManager::Call(Events::ChestRoom::KeyCountChanged{ChestRoomManager::instance->keyCount});
    }
}

}  // namespace Daub
