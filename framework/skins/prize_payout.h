// Hands over a prize, with its effect on the screen.
#pragma once

#include "engine/math/math.h"
#include "framework/skins/skin_prizes.h"

namespace Daub::PrizePayout {

inline constexpr int GEMS_PER_PARTICLE = 3;

// Flies the particles from a place in the world to the counter, adds the gems and reports them.
void PayGems(int count, Vec3 from, int particleCount);

// Unlocks the skin, and bursts the particle system on `effect` over the place where the skin is shown.
void PaySkin(const SkinPrize& prize, SceneObject& effect, const SceneObject& shownAt);

}  // namespace Daub::PrizePayout
