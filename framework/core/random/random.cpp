/*
 * Builds a table of 55 numbers from the seed and makes each draw the difference of two entries,
 * which then replaces the first of them. The ranged and fractional draws rest on Next(), so the
 * number of draws taken, as well as the seed, fixes what comes after.
 */
#include "framework/core/random/random.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/entropy.h"

namespace Daub {
namespace {

constexpr int32_t MODULUS = INT32_MAX;
constexpr int32_t SEED_CONSTANT = 161803398;
constexpr int MIXING_OFFSET = 30;
constexpr int MIXING_PASSES = 4;

// Large seeds make the subtraction overflow, and the sequence depends on its wrapping.
int32_t Difference(int32_t a, int32_t b) {
    const auto wrapped = static_cast<int32_t>(int64_t{a} - b);
    return wrapped < 0 ? wrapped + MODULUS : wrapped;
}

}  // namespace

Random::Random() : Random(Entropy::NextSeed()) {}

Random::Random(int32_t seed) {
    // INT32_MIN has no positive counterpart for std::abs to return, so MODULUS takes its place. A
    // seed and its negative give the same sequence.
    int32_t previous = SEED_CONSTANT - (seed == INT32_MIN ? MODULUS : std::abs(seed));
    int32_t current = 1;
    seedArray[TABLE_SIZE] = previous;
    for (int i = 1; i < TABLE_SIZE; ++i) {
        // 21 and 55 share no factor, so the steps reach entries 1 to 54 once each: 21, 42, 8, 29
        // and so on.
        int32_t& entry = seedArray[FILL_STEP * i % TABLE_SIZE];
        entry = current;
        current = Difference(previous, current);
        previous = entry;
    }
    for (int pass = 0; pass < MIXING_PASSES; ++pass) {
        for (int i = 1; i <= TABLE_SIZE; ++i) {
            seedArray[i] = Difference(seedArray[i], seedArray[1 + (i + MIXING_OFFSET) % TABLE_SIZE]);
        }
    }
}

int32_t Random::Next() {
    inext = inext % TABLE_SIZE + 1;
    inextp = inextp % TABLE_SIZE + 1;
    const int32_t value = Difference(seedArray[inext], seedArray[inextp]);
    // Lowering MODULUS by one keeps NextDouble() below 1.
    return seedArray[inext] = value == MODULUS ? MODULUS - 1 : value;
}

int32_t Random::Next(int32_t maxValue) {
    return Next(0, maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("The minimum of a random draw exceeds its maximum");
    const int64_t range = int64_t{maxValue} - minValue;
    const double sample = range <= MODULUS ? NextDouble() : LargeRangeSample();
    return static_cast<int32_t>(static_cast<int64_t>(sample * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() {
    return Next() * (1.0 / MODULUS);
}

double Random::LargeRangeSample() {
    const int32_t magnitude = Next();
    // The second draw settles only the sign. The sum below then lies between 0 and 4294967292 and
    // is divided by 4294967293, so the sample stays below 1.
    const int32_t value = Next() % 2 == 0 ? -magnitude : magnitude;
    return (value + (MODULUS - 1.0)) / (2.0 * MODULUS - 1);
}

}  // namespace Daub
