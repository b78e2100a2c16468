// A rectangle of values, addressed by cell: x is the column from the left and y the row from the top.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Daub {

template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Vec2i gridSize, const T& value = {})
        : size(gridSize), values(static_cast<size_t>(gridSize.x * gridSize.y), value) {}

    Vec2i Size() const { return size; }
    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    int Count(const T& value) const { return static_cast<int>(std::count(values.begin(), values.end(), value)); }

    // Throws for a cell outside the grid.
    T& operator[](Vec2i cell) { return values.at(IndexOf(cell)); }
    const T& operator[](Vec2i cell) const { return values.at(IndexOf(cell)); }

    // Column by column, each from the top. The order of the floor's wave and the key's place depend on it.
    template <class Visit>
    void ForEachCell(const Visit& visit) const {
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) visit(Vec2i(x, y));
        }
    }

private:
    size_t IndexOf(Vec2i cell) const {
        return Contains(cell) ? static_cast<size_t>(cell.x * size.y + cell.y) : values.size();
    }

    Vec2i size{0};
    std::vector<T> values;
};

}  // namespace Daub
