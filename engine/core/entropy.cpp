#include "engine/core/entropy.h"

#include <random>

#include "engine/core/run_state.h"
#include "engine/engine.h"

namespace Daub::Entropy {
namespace {

std::mt19937 MakeGenerator(uint32_t stream) {
    std::seed_seq seeds{Engine::Options().seed.value_or(std::random_device{}()), stream};
    return std::mt19937(seeds);
}

// Two streams, so that the number of particles on screen never changes which seed the game gets next.
struct Generators {
    std::mt19937 seeds = MakeGenerator(0);
    std::mt19937 cosmetic = MakeGenerator(1);
};

}  // namespace

int32_t NextSeed() {
    return static_cast<int32_t>(RunState<Generators>().seeds());
}

float Range(float min, float max) {
    // As many bits as a float holds. The standard distribution takes two logarithms for each number.
    const float fraction = static_cast<float>(RunState<Generators>().cosmetic() >> 8U) * 0x1p-24F;
    return min + (max - min) * fraction;
}

int Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(RunState<Generators>().cosmetic);
}

}  // namespace Daub::Entropy
