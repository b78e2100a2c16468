/*
 * Draws plain and weighted random numbers. Calls without a seed advance one generator shared
 * through RunState, so each draw shifts the results of later ones; calls with a seed use a
 * generator of their own. The weighted forms end in WeightedIndex, which turns a single draw into
 * an index and draws nothing when it answers -1.
 */
#include "framework/core/random/p_random.h"

#include "engine/core/run_state.h"

namespace Daub::PRandom {
namespace {

Daub::Random& Shared() {
    return RunState<Daub::Random>();
}

// The mix of single and double precision decides which entry a seed picks.
int WeightedIndex(std::span<const float> weights, std::vector<bool>* chosen, Daub::Random& generator) {
    if (chosen && chosen->size() != weights.size()) return -1;
    const auto count = static_cast<int>(weights.size());
    const auto isOpen = [chosen](int i) { return !chosen || !(*chosen)[i]; };

    double sum = 0;
    for (int i = 0; i < count; ++i) sum += isOpen(i) ? weights[i] : 0;
    const auto total = static_cast<float>(sum);
    if (total <= 0) return -1;

    // Weights 1, 0 and 3 total 4, so a draw of 0.5 gives a threshold of 2; the running sum goes 1,
    // 1, 4 and index 2 is picked.
    const float threshold = total * static_cast<float>(generator.NextDouble());
    float runningSum = 0;
    for (int i = 0; i < count; ++i) {
        if (!isOpen(i)) continue;
        runningSum += weights[i];
        if (threshold < runningSum) {
            if (chosen) (*chosen)[i] = true;
            return i;
        }
    }
    // Rounding can lift the threshold to the total, as when a draw just below 1 becomes 1.0f.
    return count - 1;
}

}  // namespace

float Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Shared().NextDouble());
}

int Range(int min, int max) {
    return Shared().Next(min, max);
}

int Range(int min, int max, int seed) {
    return Daub::Random(seed).Next(min, max);
}

int Index(int size) {
    return Shared().Next(size);
}

int Index(std::span<const int> probabilities) {
    return Index(std::vector<float>(probabilities.begin(), probabilities.end()));
}

int Index(std::span<const float> probabilities) {
    return WeightedIndex(probabilities, nullptr, Shared());
}

int Index(std::span<const float> probabilities, int seed) {
    Daub::Random generator(seed);
    return WeightedIndex(probabilities, nullptr, generator);
}

int Index(std::span<const float> probabilities, std::vector<bool>& chosenObjects) {
    return WeightedIndex(probabilities, &chosenObjects, Shared());
}

}  // namespace Daub::PRandom
