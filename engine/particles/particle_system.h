// Emits, moves and draws small sprites that face the camera. Sizes, speeds and shapes are in the object's units, so
// they follow its scale: below a canvas they are canvas units.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/particles/particle_force_field.h"
#include "engine/render/drawable.h"

namespace Daub {

struct Particle {
    // In world space, or in the object's when the system is local.
    Vec3 position{0};
    Vec3 velocity{0};
    // Seconds. A particle with none remaining is not drawn, and is removed by the next step.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    // Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    Color color;
};

// Each particle draws its own value from the range.
struct FloatRange {
    float min;
    float max;

    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float from, float to) : min(from), max(to) {}
};

// Where particles start and in which direction they leave.
struct EmitterShape {
    enum class Kind {
        SPHERE,  // within `radius`, outward
        CIRCLE,  // within `radius` in the xy plane, outward
        CONE,    // within `radius` in the xy plane, up to `angle` degrees off +z
        BOX,     // within `size`, along +z
    };

    Kind kind = Kind::SPHERE;
    float radius = 0;
    float angle = 25;
    Vec3 size{1};
    // Euler angles that turn the shape: {-90, 0, 0} points a cone up and lays a circle flat.
    Vec3 rotation{0};
};

class ParticleSystem final : public Drawable {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };

    // Emission while playing. It starts anew whenever the object is activated, unless `playOnEnable` is off.
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;
    float ratePerSecond = 0;
    // For each world unit that the object moves.
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;
    EmitterShape shape;

    FloatRange lifetime = 1;
    FloatRange startSpeed = 1;
    FloatRange startSize = 1;
    FloatRange startRotation = 0;
    FloatRange spin = 0;
    Color startColor;
    // When there are any, each particle's colour is multiplied by one of them.
    std::vector<Color> randomColors;

    // Particles in world space stay behind when the object moves; local ones move with it.
    bool worldSpace = true;
    bool unscaledTime = false;
    // Along the world's axes, or the object's when the system is local.
    Vec3 gravity{0};
    // The rate at which speed dies away, per second.
    float drag = 0;
    std::vector<Ref<ParticleForceField>> forceFields;

    // Factors over a particle's life from 0 to 1; an empty curve changes nothing.
    Curve sizeOverLife;
    Curve alphaOverLife;
    // The colour that particles turn into by the end of their lives.
    std::optional<Color> endColor;

    // `size` is the width. Without a sprite, particles are round dots.
    Sprite sprite;
    bool additive = false;
    // Particles flip over like falling paper as they spin.
    bool tumble = false;

    // Play does nothing to a system that is playing. Stop lets the live particles run out.
    void Play();
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    // At once, playing or not.
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    // The live particles themselves, to read and to change. Emitting while walking them is safe.
    std::span<Particle> Particles() { return particles; }

    void Draw(DrawSink& sink) const override;
    bool HasHardEdges() const override { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Simulate(float seconds);
    void ApplyForceField(const ParticleForceField& field, float seconds);
    void RunEmission(float seconds);
    // `offset` is in world space, from the object's position.
    void Spawn(Vec3 offset);
    // How long one of the object's units is in the world.
    float WorldUnit() const;

    std::vector<Particle> particles;
    bool playing = false;
    float playTime = 0;
    // The part of a particle that the rates have earned but not yet emitted.
    float owed = 0;
    Vec3 lastPosition{0};
};

}  // namespace Daub
