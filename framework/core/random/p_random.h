// Random draws. Those without a seed share one generator; those with a seed make a generator for the one call, so
// that the same seed always gives the same result. Integer ranges exclude their maximum.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/core/random/p_collection.h"
#include "framework/core/random/random.h"

namespace Daub::PRandom {

template <class T>
struct Domain {
    T min{};
    T max{};
};

float Range(float min, float max);
int Range(int min, int max);
int Range(int min, int max, int seed);

template <class T>
T Range(Domain<T> domain) {
    return Range(domain.min, domain.max);
}

int Index(int size);

// Weighted picks, which answer -1 when there is nothing to pick.
int Index(std::span<const int> probabilities);
int Index(std::span<const float> probabilities);
int Index(std::span<const float> probabilities, int seed);
// Among the entries that are not chosen yet; marks the one it picks.
int Index(std::span<const float> probabilities, std::vector<bool>& chosenObjects);

// Throws for an empty collection.
template <class Collection>
typename Collection::value_type Random(const Collection& items) {
    return items.at(Index(static_cast<int>(items.size())));
}

// Distinct picks in the order of their picking, or nothing when the list is too short.
template <class T>
std::optional<std::vector<T>> Randoms(std::vector<T> list, int count, int seed) {
    if (count > static_cast<int>(list.size())) return std::nullopt;
    Daub::Random generator(seed);
    std::vector<T> picks;
    for (int i = 0; i < count; ++i) {
        const auto pick = list.begin() + generator.Next(static_cast<int>(list.size()));
        picks.push_back(std::move(*pick));
        list.erase(pick);
    }
    return picks;
}

template <class Collection>
void Shuffle(Collection& items, int seed) {
    Daub::Random generator(seed);
    for (auto n = static_cast<int>(items.size()); n > 1; --n) PCollection::Swap(items, generator.Next(n), n - 1);
}

}  // namespace Daub::PRandom
