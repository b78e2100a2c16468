/*
 * Runs a particle system for a set time and compares the number and places of its particles with
 * sums done by hand. Long lifetimes or a start speed of zero keep deaths and drift out of the
 * counts where they would blur them.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Effect");
    ParticleSystem& system = object.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstForItsDurationAndAgainOnActivation) {
    system.looping = false;
    system.lifetime = 100;
    system.ratePerSecond = 10.5F;
    system.bursts = {{0, 5}, {0.5F, 20}};
    RunFor(0.25);
    // 10.5 * 0.25 gives 2 whole particles, plus the first burst of 5.
    EXPECT_EQ(system.ParticleCount(), 7);
    RunFor(3);
    // Emission ended after one second, with 10 by rate and 25 in bursts.
    EXPECT_EQ(system.ParticleCount(), 35);
    EXPECT_FALSE(system.IsPlaying());

    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Activation starts from nothing, and the burst at time 0 fires anew.
    EXPECT_EQ(system.ParticleCount(), 5);
    system.Emit(1000);
    EXPECT_EQ(system.ParticleCount(), system.maxParticles);
}

TEST_F(ParticleSystemTest, LoopsItsBurstsAndLetsParticlesRunOutAfterAStop) {
    system.duration = 0.5F;
    system.lifetime = 2;
    system.bursts = {{0, 3}};
    RunFor(1.25);
    // Loops begin at 0, 0.5 and 1, with 3 particles each.
    EXPECT_EQ(system.ParticleCount(), 9);
    system.Stop();
    RunFor(1);
    // At 2.25 the burst from time 0 has outlived its 2 seconds, the other two have not.
    EXPECT_EQ(system.ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, SpreadsParticlesOverTheWayTravelled) {
    system.ratePerDistance = 1;
    system.startSpeed = 0;
    object.SetPosition({4, 0, 0});
    Step();
    ASSERT_EQ(system.ParticleCount(), 4);
    // The places run back from the newest, 4, 3, 2, 1, and the starting point gets none.
    EXPECT_EQ(system.Particles()[0].position.x, 4);
    EXPECT_EQ(system.Particles()[3].position.x, 1);
}

TEST_F(ParticleSystemTest, AFieldPullsEveryParticleInEvenWhileTimeStandsStill) {
    const Vec3 target{3, 8, 0};
    system.forceFields = {Node("Field").Position(target).With<ParticleForceField>().Spawn().Get<ParticleForceField>()};
    system.unscaledTime = true;
    system.lifetime = 100;
    system.startSpeed = {4, 8};
    Time::SetScale(0);
    system.Emit(50);

    int arrived = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        for (Particle& particle : system.Particles()) {
            if (glm::distance(particle.position, target) > 0.5F) continue;
            // Ending its life instead of erasing it leaves the list alone during the loop. The
            // next Step drops it, so it is counted once.
            particle.remainingLifetime = 0;
            ++arrived;
        }
    }
    EXPECT_EQ(arrived, 50);
    EXPECT_EQ(system.ParticleCount(), 0);
}

}  // namespace
}  // namespace Daub
