// Seeded chance that is apart from the game's own.
#pragma once

#include <iterator>

#include "framework/core/random/random.h"

namespace Daub {

class Dice {
public:
    // Scattered, because the generator's runs from neighbouring seeds are much alike.
    explicit Dice(uint32_t seed) : random(static_cast<int32_t>((seed * 2'654'435'761U) >> 1)) {}

    size_t Below(size_t limit) { return random.Next(static_cast<int32_t>(limit)); }
    bool OneIn(size_t chances) { return Below(chances) == 0; }
    float Fraction() { return static_cast<float>(random.NextDouble()); }
    template <class Choices>
    auto& Pick(Choices& choices) {
        return *std::next(std::begin(choices), static_cast<ptrdiff_t>(Below(std::size(choices))));
    }

private:
    Random random;
};

}  // namespace Daub
