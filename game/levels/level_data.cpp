/*
 * Builds a level from rows of text.
 */
#include "game/levels/level_data.h"

namespace Daub::LevelData {
namespace {

int CellValue(char character) {
    if (character == 'X') return Cell::START;
    // Every character but X and O counts as floor.
    return character == 'O' ? Cell::WALL : Cell::FLOOR;
}

MazeMap Parse(const std::vector<std::string_view>& rows) {
    // The first row sets the width: a shorter row below makes at() throw, and a longer one loses
    // its end.
    MazeMap map(Vec2i(rows.at(0).size(), rows.size()));
    map.ForEachCell([&](Vec2i cell) { map[cell] = CellValue(rows.at(cell.y).at(cell.x)); });
    return map;
}

// Without a marked start, a floor cell of the bottom row serves, then the corner (0, 0).
Vec2i FindStart(const MazeMap& map) {
    const std::vector<Vec2i> floor = FloorCells(map);
    for (const Vec2i cell : floor) {
        if (map[cell] == Cell::START) return cell;
    }
    for (const Vec2i cell : floor) {
        if (cell.y == map.Size().y - 1) return cell;
    }
    return {0, 0};
}

}  // namespace

// The class must declare map before startPosition, as members are initialised in that order.
Level::Level(const std::vector<std::string_view>& readableMap, int perfectMoves)
    : map(Parse(readableMap)), startPosition(FindStart(map)), perfectMoveCount(perfectMoves) {}

}  // namespace Daub::LevelData
