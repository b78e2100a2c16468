/*
 * Two components that read the wheel's angle after it has moved and compare it with the frame
 * before. The bulbs blink faster by the distance turned, and the pointer jumps when the sector
 * changes. Neither writes to the wheel.
 */
#include "game/scenes/screens/wheel_motions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "framework/roulette/roulette_config.h"

namespace Daub {
namespace {

constexpr float IDLE_CHANGES_PER_SECOND = 1.6F;
constexpr float CHANGES_PER_DEGREE = 0.02F;
// Keeps the bulbs from flickering.
constexpr float MAX_CHANGES_PER_SECOND = 5;
constexpr float BULB_SHARPNESS = 2;

constexpr float FLICK_DEGREES = 24;
constexpr float FLICK_DECAY_PER_SECOND = 10;

float AngleOf(const SceneObject& wheel) {
    return wheel.LocalEulerAngles().z;
}

// Rounding puts the borders halfway between the sectors' middles. The added count keeps the index
// from going negative for angles down to minus one turn.
int SectorAt(float angle) {
    return static_cast<int>(std::lround(angle / RouletteConfig::SECTOR_DEGREES) + RouletteConfig::SECTOR_COUNT) %
           RouletteConfig::SECTOR_COUNT;
}

}  // namespace

void WheelBulbs::Start() {
    wheel = Object().Child("../Parts");
    for (const auto& bulb : Object().Children()) lights.emplace_back(bulb->Child<Graphic>("Light"));
}

void WheelBulbs::LateUpdate() {
    const float angle = AngleOf(*wheel);
    // The remainder takes the short way round: from 359 to 1 is 2 degrees, not 358.
    const float turned = std::abs(std::remainder(angle - std::exchange(lastAngle, angle), 360.0F));
    const float seconds = Time::UnscaledDelta();
    phase +=
        std::min(IDLE_CHANGES_PER_SECOND * seconds + CHANGES_PER_DEGREE * turned, MAX_CHANGES_PER_SECOND * seconds);
    phase = std::fmod(phase, 2.0F);
    // Within 0.25 of phase 0 or 1 the clamp holds full light or dark. Phase 0.5 gives one half.
    float brightness = std::clamp(0.5F + BULB_SHARPNESS * (std::abs(phase - 1) - 0.5F), 0.0F, 1.0F);
    for (const Ref<Graphic>& light : lights) {
        light->color.a = brightness;
        brightness = 1 - brightness;
    }
}

void WheelPointer::OnEnable() {
    wheel = Object().Child("../Parts");
    lastAngle = AngleOf(*wheel);
    tilt = 0;
}

void WheelPointer::LateUpdate() {
    const float angle = AngleOf(*wheel);
    tilt *= std::exp(-FLICK_DECAY_PER_SECOND * Time::UnscaledDelta());
    // The exchange stores the angle in every frame, crossing or not.
    if (SectorAt(angle) != SectorAt(std::exchange(lastAngle, angle))) tilt = FLICK_DEGREES;
    Object().SetLocalEulerAngles({0, 0, tilt});
}

}  // namespace Daub
