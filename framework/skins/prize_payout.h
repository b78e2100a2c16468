// Hands over a prize of a chest, the wheel, the daily missions or the daily reward. The show is apart from the payment,
// which may be due when nobody is looking. Places are in the world.
#pragma once

#include "engine/math/math.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {

class SceneObject;

namespace PrizePayout {

inline constexpr int GEMS_PER_PARTICLE = 3;

// Adds the gems and reports them. The daily features count as the wheel.
void PayGems(int count, Analytics::GemSource source = Analytics::GemSource::ROULETTE);
// Flies gems to the counter.
void CelebrateGems(Vec3 from, int particleCount);
// Bursts the particle system on `effect` over the skin's model.
void CelebrateSkin(SceneObject& effect, Vec3 shownAt);

}  // namespace PrizePayout
}  // namespace Daub
