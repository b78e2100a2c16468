// Knuth's subtractive generator. Level order, rivals and missions are drawn from fixed seeds and must come out the
// same on every device, so neither the algorithm nor any of its roundings may change.
#pragma once

#include <array>
#include <cstdint>

namespace Daub {

class Random {
public:
    // Seeded from the run's entropy.
    Random();
    explicit Random(int32_t seed);

    // From 0 to 2147483646.
    int32_t Next();
    // Both exclude the maximum, and throw std::invalid_argument without drawing when it lies below the minimum.
    int32_t Next(int32_t maxValue);
    int32_t Next(int32_t minValue, int32_t maxValue);
    // In [0, 1).
    double NextDouble();

private:
    static constexpr int TABLE_SIZE = 55;
    static constexpr int FILL_STEP = 21;

    double LargeRangeSample();

    // Entry 0 is not used.
    std::array<int32_t, TABLE_SIZE + 1> seedArray{};
    int inext = 0;
    int inextp = FILL_STEP;
};

}  // namespace Daub
