/*
 * Pays gems by raising an event and reporting them to analytics, while the celebrations only start
 * visual effects and change no balance.
 */
#include "framework/skins/prize_payout.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/progression_events.h"

namespace Daub::PrizePayout {
namespace {

constexpr int SKIN_PARTICLE_COUNT = 50;

}  // namespace

void PayGems(int count, Analytics::GemSource source) {
    EventManager::Call(Events::Progression::AddGems{count});
    Analytics::OnEarnGems(count, source);
}

void CelebrateGems(Vec3 from, int particleCount) {
    EventManager::Call(Events::UI::AddGemParticlesWorld{from, particleCount});
}

void CelebrateSkin(SceneObject& effect, Vec3 shownAt) {
    // Only x and y come from the skin; the effect keeps its own z, so its depth in the scene does
    // not change.
    effect.SetPosition(Vec3(Vec2(shownAt), effect.Position().z));
    effect.Get<ParticleSystem>().Emit(SKIN_PARTICLE_COUNT);
}

}  // namespace Daub::PrizePayout
