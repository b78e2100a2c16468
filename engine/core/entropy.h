// The source of all unseeded randomness. A run that is given a seed repeats exactly.
#pragma once

#include <cstdint>

namespace Daub::Entropy {

// A seed for a generator of the caller's own.
int32_t NextSeed();

// Cosmetic draws. The integer range excludes its maximum.
float Range(float min, float max);
int Range(int min, int max);

}  // namespace Daub::Entropy
