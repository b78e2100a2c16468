/*
 * Describes the ball as a root that carries the skin factory and the controller, with separate
 * children for body, shadow, trail and two droplet effects. Both effects start from SetUpDroplets
 * and then set their own speeds, sizes and lifetimes; the spray follows the ball's movement, while
 * the splash waits to be played.
 */
#include "game/scenes/maze/ball_layout.h"

#include "engine/core/run_state.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "game/ball/player_controller.h"
#include "game/ball/skin_factory.h"

namespace Daub {
namespace {

// It just fits between the walls' rounded edges.
constexpr float BODY_SIZE = 0.8F;
constexpr Color SHADOW = Color::Hex(0x1A1040).WithAlpha(0.7F);

void SetUpTrail(TrailRenderer& trail) {
    trail.lifetime = 0.2F;
    trail.startWidth = BODY_SIZE * 0.8F;
    trail.startColor = Colors::WHITE.WithAlpha(0.75F);
    trail.endColor = Colors::WHITE.WithAlpha(0.05F);
}

// A bead with a light upper left, to be tinted.
Color DropletAt(Vec2 uv) {
    const float shade = Clamp01(glm::distance(uv, {0.36F, 0.32F}) * 1.7F - 0.15F);
    // Opacity falls from 1 to 0 between 0.449 and 0.48 from the centre, which is one pixel of the
    // 32-pixel picture: a smooth edge that ends just inside the border.
    return Colors::WHITE.Darker(0.2F * shade * shade).WithAlpha(Clamp01((0.48F - glm::distance(uv, Vec2(0.5F))) * 32));
}

// Thrown up high enough to land on the slab, where they show against its light colour.
void SetUpDroplets(ParticleSystem& droplets) {
    droplets.sprite = OncePerRun([] { return Textures::WholeSprite(Textures::Generate(Vec2i(32), DropletAt)); });
    // The rotation turns the cone upright. Against the gravity below, a droplet thrown straight up
    // at 5 rises 5 * 5 / (2 * 20) = 0.625 units, if nothing slows it.
    droplets.shape = {.kind = EmitterShape::Kind::CONE, .radius = 0.42F, .angle = 52, .rotation = {-90, 0, 0}};
    droplets.gravity = {0, -20, 0};
    droplets.sizeOverLife = Curve({{0, 0.8F, 2}, {0.3F, 1}, {1, 0, -3}});
    droplets.sortingOrder = 1;
}

void SetUpSpray(ParticleSystem& spray) {
    SetUpDroplets(spray);
    // Counted by distance, so the spray is as dense at any speed: ten units of travel give 30
    // droplets.
    spray.ratePerDistance = 3;
    spray.lifetime = {0.25F, 0.4F};
    spray.startSpeed = {3, 5};
    spray.startSize = {0.08F, 0.17F};
}

void SetUpSplash(ParticleSystem& splash) {
    SetUpDroplets(splash);
    splash.playOnEnable = false;
    splash.lifetime = {0.3F, 0.55F};
    splash.startSpeed = {4.5F, 8};
    splash.startSize = {0.08F, 0.24F};
    splash.drag = 1.5F;
}

}  // namespace

Node BallLayout() {
    // The scale sits on the body, not the root, so the other children don't inherit it and work
    // from BODY_SIZE themselves. The shadow lies flat at y = 0.03 - 0.4 = -0.37, just above the
    // body's lowest point.
    return Node("Ball",
                {
                    Node("Body").Scale(BODY_SIZE),
                    Node("Shadow")
                        .With<SpriteRenderer>(FindSprite("soft-shadow"), SHADOW, Vec2(BODY_SIZE * 1.6F))
                        .Position({0.06F, 0.03F - BODY_SIZE / 2, -0.08F})
                        .Rotation({90, 0, 0}),
                    Node("Trail").Set<TrailRenderer>(SetUpTrail).Position({0, -0.1F, 0}),
                    Node("ParticleTrail").Set<ParticleSystem>(SetUpSpray),
                    Node("Explosion").Set<ParticleSystem>(SetUpSplash),
                })
        .With<SkinFactory>()
        .With<PlayerController>(BODY_SIZE);
}

}  // namespace Daub
