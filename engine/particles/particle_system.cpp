/*
 * Runs a particle system in two steps each frame: LateUpdate first moves and ages the live
 * particles, then emits new ones, which therefore stay at their start until the next frame. Rates,
 * bursts and direct calls to Emit all end in Spawn, which enforces the limit and turns the shape's
 * local start into world space if needed. Draw changes nothing and derives colour and size from
 * each particle's age.
 */
#include "engine/particles/particle_system.h"

#include <utility>

#include "engine/core/entropy.h"
#include "engine/core/run_state.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Daub {
namespace {

constexpr int DOT_PIXELS = 64;
constexpr float DOT_EDGE_SHARPNESS = 16;
constexpr float FLIPS_PER_TURN = 1.7F;

float Pick(FloatRange range) {
    return range.min == range.max ? range.min : Entropy::Range(range.min, range.max);
}

// Evenly spread over the directions up to an angle off +z.
Vec3 DirectionWithin(float degrees) {
    // Equal slices of z cover equal areas of a sphere, so an even z gives even directions; an even
    // angle would crowd them around the axis.
    const float z = Pick({std::cos(Radians(degrees)), 1});
    const float around = Pick({0, 2 * PI});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0F)), z};
}

Ray PickStart(const EmitterShape& shape) {
    if (shape.kind == EmitterShape::Kind::BOX) {
        return {shape.size * Vec3{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})}, {0, 0, 1}};
    }
    if (shape.kind == EmitterShape::Kind::SPHERE) {
        const Vec3 direction = DirectionWithin(180);
        // The cube root fills the volume evenly: a draw of 0.5 lands at 0.79 of the radius, and
        // the ball inside that holds half the volume.
        return {direction * shape.radius * std::cbrt(Pick({0, 1})), direction};
    }
    const float around = Pick({0, 2 * PI});
    const Vec3 outward{std::cos(around), std::sin(around), 0};
    // Area grows with the square of the radius, hence the square root: a draw of 0.25 lands
    // halfway out.
    const Vec3 origin = outward * shape.radius * std::sqrt(Pick({0, 1}));
    return {origin, shape.kind == EmitterShape::Kind::CONE ? DirectionWithin(shape.angle) : outward};
}

const Sprite& Dot() {
    return OncePerRun([] {
        return Textures::WholeSprite(Textures::Generate(Vec2i(DOT_PIXELS), [](Vec2 uv) {
            // Opacity climbs from 0 at the rim to full 1/16 of the width further in, which is 4 of
            // the 64 pixels.
            return Colors::WHITE.WithAlpha(Clamp01((0.5F - glm::distance(uv, Vec2(0.5F))) * DOT_EDGE_SHARPNESS));
        }));
    });
}

float FactorAt(const Curve& curve, float age) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(age);
}

}  // namespace

void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    playTime = 0;
    owed = 0;
    // Way covered while the system was stopped must not earn particles by distance.
    lastPosition = Object().Position();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(Vec3(0));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Stop alone would keep the live particles.
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!particles.empty()) Simulate(seconds);
    if (playing) RunEmission(seconds);
}

float ParticleSystem::WorldUnit() const {
    // Measured along the x axis only, so it stands for the whole object when the scale is uniform.
    return glm::length(Vec3(Object().WorldMatrix()[0]));
}

void ParticleSystem::Simulate(float seconds) {
    for (const Ref<ParticleForceField>& field : forceFields) {
        if (field && field->IsActiveAndEnabled()) ApplyForceField(*field, seconds);
    }
    // Gravity is given in the object's units. Local particles are stored in them already; in world
    // space a scale of 2 doubles the fall.
    const Vec3 fall = gravity * (worldSpace ? WorldUnit() : 1) * seconds;
    // An exponential makes the loss independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::ApplyForceField(const ParticleForceField& field, float seconds) {
    // At zero scale the field's place and pull have no counterpart in local units, and the pull
    // would be divided by zero.
    if (!worldSpace && WorldUnit() == 0) return;
    const Vec3 center = worldSpace ? field.Object().Position() : Object().ToLocal(field.Object().Position());
    const float pull = field.strength * seconds / (worldSpace ? 1 : WorldUnit());
    const float keptStray = std::exp(-field.steering * seconds);
    for (Particle& particle : particles) {
        if (particle.position == center) continue;
        const Vec3 toward = glm::normalize(center - particle.position);
        // Only speed towards the centre is spared. For a particle flying away this is zero, so all
        // of its motion counts as stray and decays.
        const Vec3 homing = toward * std::max(glm::dot(particle.velocity, toward), 0.0F);
        particle.velocity = homing + (particle.velocity - homing) * keptStray + toward * pull;
    }
}

void ParticleSystem::RunEmission(float seconds) {
    // Points from the new position back to the old one, and stores the new one for the next frame.
    const Vec3 wayBack = std::exchange(lastPosition, Object().Position()) - Object().Position();
    const float emitting = looping ? seconds : std::min(seconds, duration - playTime);
    // Fractions carry over: at 90 a second and 60 frames, 1.5 is owed, one particle is emitted and
    // the next frame has 2. The cap keeps a long frame from running up a debt.
    owed = std::min(owed + ratePerSecond * emitting + ratePerDistance * glm::length(wayBack),
                    static_cast<float>(maxParticles));
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // Spread over the way that the object has come, or a fast one would leave clumps.
    for (int i = 0; i < count; ++i)
        Spawn(worldSpace ? wayBack * (static_cast<float>(i) / static_cast<float>(count)) : Vec3(0));

    const auto burstBetween = [this](float from, float to) {
        for (const Burst& burst : bursts) {
            // The end is left out, so a burst on the border of two frames fires in just one of
            // them.
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        }
    };
    burstBetween(playTime, playTime + seconds);
    playTime += seconds;
    if (playTime <= duration) return;
    playing = looping && duration > 0;
    if (!playing) return;
    // Keeps the overshoot: with a duration of 1, a step of 0.1 from 0.95 ends at 0.05, and the
    // bursts before 0.05 fire in this same frame.
    playTime = std::fmod(playTime, duration);
    burstBetween(0, playTime);
}

void ParticleSystem::Spawn(Vec3 offset) {
    if (ParticleCount() >= maxParticles) return;
    // With room for the full number, adding does not move the particles, so a span from
    // Particles() stays valid unless maxParticles has grown.
    particles.reserve(maxParticles);
    const Ray start = PickStart(shape);
    const Quat turn = FromEuler(shape.rotation);
    Particle particle{.position = turn * start.origin,
                      .velocity = turn * start.direction * Pick(startSpeed),
                      .startLifetime = Pick(lifetime),
                      .size = Pick(startSize),
                      .rotation = Pick(startRotation),
                      .spin = Pick(spin),
                      .color = startColor};
    particle.remainingLifetime = particle.startLifetime;
    if (!randomColors.empty())
        particle.color = startColor * randomColors[Entropy::Range(0, static_cast<int>(randomColors.size()))];
    if (worldSpace) {
        particle.position = Object().ToWorld(particle.position) + offset;
        // A w of 0 leaves out the object's position but keeps its rotation and scale.
        particle.velocity = Vec3(Object().WorldMatrix() * Vec4(particle.velocity, 0));
    }
    particles.push_back(particle);
}

void ParticleSystem::Draw(DrawSink& sink) const {
    const Sprite& shown = sprite ? sprite : Dot();
    const float aspect = shown.region.size.y / shown.region.size.x;
    const float unit = WorldUnit();
    for (const Particle& particle : particles) {
        if (particle.remainingLifetime <= 0) continue;
        const float age = Clamp01(1 - particle.remainingLifetime / particle.startLifetime);
        Color color = endColor ? Lerp(particle.color, *endColor, age) : particle.color;
        color.a *= Clamp01(FactorAt(alphaOverLife, age));

        const float halfWidth = particle.size * FactorAt(sizeOverLife, age) * unit / 2;
        const float angle = Radians(particle.rotation);
        // The cosine narrows the height to nothing and then turns it negative, which shows the
        // sprite upside down, as if flipped over.
        const float halfHeight = halfWidth * aspect * (tumble ? std::cos(angle * FLIPS_PER_TURN) : 1);
        const Vec3 right = sink.viewRight * std::cos(angle) + sink.viewUp * std::sin(angle);
        const Vec3 up = glm::cross(sink.viewForward, right);
        const Vec3 center = worldSpace ? particle.position : Object().ToWorld(particle.position);
        sink.AddSprite(shown, center, right * halfWidth, up * halfHeight, color, additive);
    }
}

}  // namespace Daub
