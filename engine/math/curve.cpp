/*
 * Finds the two keys around a time by binary search, which relies on their order, and joins them
 * with a cubic.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Daub {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key strictly later than `time`, so span is above 0 even where two keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    return from.value + (next->value - from.value) * blend +
           span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace Daub
