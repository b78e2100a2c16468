// A smooth function of time given by a few keys, for hand-shaped easing and for values over a particle's life.
#pragma once

#include <vector>

namespace Daub {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Curve() = default;
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> orderedKeys) : keys(std::move(orderedKeys)) {}

    bool IsEmpty() const { return keys.empty(); }
    // Holds the first and last values outside the keys. An empty curve is the identity.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace Daub
