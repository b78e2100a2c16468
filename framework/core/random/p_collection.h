// Helpers for arrays and lists.
#pragma once

#include <utility>

namespace Daub::PCollection {

// Throws for an index outside the collection.
template <class Collection>
void Swap(Collection& items, int index1, int index2) {
    std::swap(items.at(index1), items.at(index2));
}

}  // namespace Daub::PCollection
