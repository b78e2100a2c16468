/*
 * Builds one-shot confetti, a steady twinkle and a button's gleam as nodes whose steps fill in the
 * components. Both particle effects run on unscaled time, so they go on while the game's clock is
 * slowed or stopped. The twinkle and the gleam float, so a layout on their parent leaves them
 * where they are.
 */
#include "game/scenes/kit/celebration.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/core/ui/ui_decorations.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

// `side` is -1 on the left and 1 on the right.
Node Cannon(std::string name, float side) {
    // Side -1 gives anchor x 0 and an offset of -24, side 1 gives 1 and 24, so both cannons stand
    // just outside their edge.
    return Node(std::move(name))
        .At({(1 + side) / 2, 0.3F}, {side * 24, 0})
        .Set<ParticleSystem>([side](ParticleSystem& paper) {
            paper.sprite = FindSprite("confetti");
            paper.randomColors = {Theme::GO, Theme::KEY, Theme::NEUTRAL, Theme::ALERT, Theme::GEM, Theme::PAPER};
            paper.looping = false;
            paper.unscaledTime = true;
            // Pairs of time and count: 84 pieces from a cannon, the last of them at 0.5, so with
            // lifetimes up to 4 the paper is gone by 4.5.
            paper.bursts = {{0, 40}, {0.12F, 20}, {0.5F, 24}};
            paper.shape = {
                .kind = EmitterShape::Kind::CONE, .radius = 8, .angle = 20, .rotation = {-68, -side * 90, 0}};
            paper.lifetime = {2.6F, 4};
            paper.startSpeed = {900, 3200};
            paper.startSize = {18, 30};
            paper.startRotation = {0, 360};
            paper.spin = {-420, 420};
            paper.tumble = true;
            paper.drag = 2.6F;
            paper.gravity = {0, -900 / CANVAS_UNITS_PER_WORLD_UNIT, 0};
            paper.sizeOverLife = Curve({{0, 1}, {0.8F, 1}, {1, 0}});
        });
}

}  // namespace

Node ConfettiCannons(std::string name) {
    return Group(std::move(name), {Cannon("Left", -1), Cannon("Right", 1)});
}

Node Twinkles(std::string name, Vec2 area) {
    return Group(std::move(name), area).Do(Floating()).Set<ParticleSystem>([area](ParticleSystem& sparkles) {
        sparkles.sprite = FindSprite("sparkle");
        sparkles.randomColors = {Colors::WHITE, Theme::KEY.Lighter(0.5F)};
        sparkles.unscaledTime = true;
        // Keeps the sparkles with the widget when it moves.
        sparkles.worldSpace = false;
        sparkles.ratePerSecond = 7;
        // At 7 a second and lives of at most 1 second, about 7 are alive at once, well below this
        // cap.
        sparkles.maxParticles = 12;
        sparkles.shape = {.kind = EmitterShape::Kind::BOX, .size = {area, 0}};
        sparkles.lifetime = {0.6F, 1};
        sparkles.startSpeed = 0;
        sparkles.startSize = {28, 56};
        sparkles.spin = {-40, 40};
        sparkles.sizeOverLife = Curve({{0, 0}, {0.4F, 1}, {1, 0}});
    });
}

Node Gleam(std::string name) {
    const Node light = Plain("Light", Colors::WHITE.WithAlpha(0.55F))
                           .Set<Image>([](Image& image) { image.sprite = FindSprite("shine"); })
                           .At(Vec2(0))
                           .Size({88, 176})
                           .Rotation({0, 0, -20});
    return Group(std::move(name), {light}).Fill({14, 3, 14, 12}).Do(Clipped()).Do(Floating()).With<LightEffect>();
}

}  // namespace Daub
