// Keeps counters that only grow from overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Daub {

// The nearest int that is not negative.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int count, int64_t more) {
    return Saturate(count + more);
}

}  // namespace Daub
