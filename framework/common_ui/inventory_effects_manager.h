// Flies gems and keys into their counters, and announces each arrival. The gem effects are pooled: each is a particle
// system below "GemParticleSystems" with its own force field below "GemForceFields".
#pragma once

#include <deque>
#include <vector>

#include "engine/particles/particle_system.h"

namespace Daub {

class InventoryEffectsManager final : public Component {
public:
    static constexpr int GEM_PARTICLE_SYSTEMS_POOL_SIZE = 3;
    static inline Ref<InventoryEffectsManager> instance;

    // From a point in the UI camera's world, such as the position of a button. Only a show: it pays nothing.
    void AddGems(Vec3 position, int particleCount);
    // From a point in the game's world.
    void AddKey(Vec3 worldPosition);
    void Clear();

private:
    struct GemEffect {
        Ref<ParticleSystem> system;
        Ref<ParticleForceField> field;

        void SetActive(bool active) const;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    GemEffect RegisterGemEffect(SceneObject& system, SceneObject& field);
    GemEffect CopyGemEffect();
    GemEffect TakeGemEffect();
    static Routine EmitGems(GemEffect effect, Vec3 position, int count);
    Routine ReleaseWhenDone(GemEffect effect);

    Ref<SceneObject> gemParticleSystemsParent;
    Ref<SceneObject> gemForceFieldsParent;
    // The first is the template of the others.
    std::vector<GemEffect> gemEffects;
    std::deque<GemEffect> availableGemEffects;
    Ref<ParticleSystem> keyEffect;
    Ref<ParticleForceField> keyForceField;
};

}  // namespace Daub
