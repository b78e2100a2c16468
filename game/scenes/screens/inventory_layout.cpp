/*
 * Builds the gem and key counters in the top right corner and, as a separate tree, the particles
 * that fly to them. Both trees take their positions from the same two places and both are safe
 * areas, so the pull of a force field lies on the counter's icon.
 */
#include "game/scenes/screens/inventory_layout.h"

#include "engine/ui/sprite_atlas.h"
#include "framework/common_ui/gem_group.h"
#include "framework/common_ui/inventory_effects_manager.h"
#include "framework/common_ui/key_group.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {
namespace {

constexpr float ICON_INSET = 32;

// A counter's place in the top right corner.
struct Place {
    float width = 0;
    float row = 0;

    // Negative, as y points up from the top corner. The keys, in row 1, have their middle 36 + 80
    // = 116 below the margin.
    float CenterY() const { return -(Theme::SCREEN_MARGIN + Hud::ROW_HEIGHT / 2 + row * Hud::ROW_PITCH); }
    Vec2 Center() const { return {-Theme::SCREEN_MARGIN - width / 2, CenterY()}; }
    // The icon sits ICON_INSET in from the pill's left edge. For the keys that is 136 - 32 = 104
    // left of the margin.
    Vec2 IconCenter() const { return {-Theme::SCREEN_MARGIN - width + ICON_INSET, CenterY()}; }
};
constexpr Place GEMS{152, 0};
constexpr Place KEYS{136, 1};

Node Counter(std::string name, std::string_view icon, Place place) {
    return CounterPill(std::move(name), icon, "", place.width).At(Anchor::TOP_RIGHT, place.Center()).Do(Fadeable(0));
}

Node Flyers(std::string name, std::string_view sprite, FloatRange size, FloatRange speed) {
    // The sprite is looked up once, while the layout is built, and captured with the ranges by
    // value.
    return Node(std::move(name)).Set<ParticleSystem>([=, picture = FindSprite(sprite)](ParticleSystem& particles) {
        particles.sprite = picture;
        // Nothing flies when the node is enabled; the particles have to be started by code.
        particles.playOnEnable = false;
        particles.unscaledTime = true;
        particles.shape = {.kind = EmitterShape::Kind::CIRCLE, .radius = 16};
        particles.lifetime = 4;
        particles.startSize = size;
        particles.startSpeed = speed;
        particles.startRotation = {-25, 25};
        particles.spin = {-70, 70};
    });
}

Node Pull(std::string name, float strength) {
    return Node(std::move(name)).Set<ParticleForceField>([strength](ParticleForceField& field) {
        field.strength = strength;
        field.steering = 4;
    });
}

}  // namespace

Node InventoryLayout() {
    // clang-format off
    return SafeArea("Inventory", {
        Counter("Gems", "gem", GEMS).With<GemGroup>(),
        Counter("Keys", "key", KEYS).With<KeyGroup>(),
    });
    // clang-format on
}

// A change to a counter's width or row moves its force field along, since both are derived from
// GEMS or KEYS.
Node InventoryEffectsLayout() {
    // clang-format off
    return SafeArea("InventoryEffects", {
        Node("GemParticleSystems", {Flyers("GemParticles", "gem", {40, 60}, {250, 700})}),
        Node("GemForceFields", {Pull("GemForceField", 70)}).At(Anchor::TOP_RIGHT, GEMS.IconCenter()),
        Flyers("KeyParticles", "key", 80, 120),
        Pull("KeyForceField", 55).At(Anchor::TOP_RIGHT, KEYS.IconCenter()),
    }).With<InventoryEffectsManager>();
    // clang-format on
}

}  // namespace Daub
