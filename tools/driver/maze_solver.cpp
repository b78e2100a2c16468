#include "tools/driver/maze_solver.h"

#include <array>
#include <bitset>
#include <unordered_set>

#include "game/ball/sliding.h"

namespace Daub {
namespace {

constexpr std::array<std::pair<Direction, char>, 4> DIRECTIONS{
    {{Direction::LEFT, 'L'}, {Direction::RIGHT, 'R'}, {Direction::UP, 'U'}, {Direction::DOWN, 'D'}}};

// One bit for each cell that has to be visited on purpose.
using Goals = std::bitset<128>;

struct Move {
    char letter = 0;
    size_t toStop = 0;
    Goals paints;
};

// The cells at which the ball can come to rest, the first being where it is, and the moves between them.
struct MoveGraph {
    std::vector<Move> moves;
    std::vector<std::vector<size_t>> movesFromStop;
    // For each cell, the moves that pass it, in ascending order.
    Grid<std::vector<size_t>> movesOverCell;
};

MoveGraph ExploreMoves(const MazeMap& map, Vec2i ball) {
    MoveGraph graph{.movesOverCell = Grid<std::vector<size_t>>(map.Size())};
    std::vector<Vec2i> stops{ball};
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        const Vec2i from = stops[stop];
        graph.movesFromStop.emplace_back();
        for (const auto& [direction, letter] : DIRECTIONS) {
            const Vec2i to = SlideTarget(map, from, direction);
            if (to == from) continue;
            const auto toStop = static_cast<size_t>(std::find(stops.begin(), stops.end(), to) - stops.begin());
            if (toStop == stops.size()) stops.push_back(to);
            const Vec2i step = StepOf(direction);
            for (Vec2i cell = from; cell != to + step; cell += step) {
                graph.movesOverCell[cell].push_back(graph.moves.size());
            }
            graph.movesFromStop.back().push_back(graph.moves.size());
            graph.moves.push_back({letter, toStop, {}});
        }
    }
    return graph;
}

// A cell is no goal when every move that paints some other goal paints it too. That keeps the search small.
Goals MarkGoals(const MazeMap& map, Vec2i ball, MoveGraph& graph) {
    std::vector<std::vector<size_t>> candidates;
    for (const Vec2i cell : FloorCells(map)) {
        if (cell != ball && map[cell] == Cell::FLOOR) candidates.push_back(graph.movesOverCell[cell]);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.size() < b.size(); });

    Goals all;
    std::vector<std::vector<size_t>> goals;
    for (const auto& moves : candidates) {
        const auto implies = [&moves](const std::vector<size_t>& goal) {
            return std::includes(moves.begin(), moves.end(), goal.begin(), goal.end());
        };
        if (std::any_of(goals.begin(), goals.end(), implies)) continue;
        for (const size_t move : moves) graph.moves[move].paints.set(goals.size());
        all.set(goals.size());
        goals.push_back(moves);
    }
    return all;
}

struct SearchState {
    size_t stop = 0;
    Goals left;
    size_t previous = 0;
    char letter = 0;
};

std::string MovesTo(const std::vector<SearchState>& states, size_t last) {
    std::string letters;
    for (size_t i = last; i != 0; i = states[i].previous) letters.insert(letters.begin(), states[i].letter);
    return letters;
}

}  // namespace

std::optional<std::string> SolveMaze(const MazeMap& map, Vec2i ball) {
    MoveGraph graph = ExploreMoves(map, ball);
    std::vector<SearchState> states{{.left = MarkGoals(map, ball, graph)}};
    std::vector<std::unordered_set<Goals>> seenAtStop(graph.movesFromStop.size());

    // Breadth first, so the first state with no goal left ends a shortest solution.
    for (size_t i = 0; i < states.size(); ++i) {
        const SearchState state = states[i];
        if (state.left.none()) return MovesTo(states, i);
        for (const size_t index : graph.movesFromStop[state.stop]) {
            const Move& move = graph.moves[index];
            const Goals left = state.left & ~move.paints;
            if (seenAtStop[move.toStop].insert(left).second) states.push_back({move.toStop, left, i, move.letter});
        }
    }
    return std::nullopt;
}

}  // namespace Daub
