// The largest maze: being played, waving after its win, and being built.

#include "engine/input/input_devices.h"
#include "framework/common_ui/win_menu.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/ball/player_controller.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/maze_solver.h"

namespace Daub {
namespace {

const FrameBudget MAZE_BUDGET{.drawCalls = 40, .yardsticks = 1.5, .updateMs = 0.5};
constexpr double BUILD_BUDGET_MS = 4;
constexpr int BUILDS = 21;

// The wave takes this long to reach every tile.
constexpr double WAVE_SPREAD_SECONDS = 4;

void EnterLargestMaze(Driver& driver) {
    EnterLevel(driver);
    DebugConsole::Execute("level 10");
    EnterLevel(driver);
}

const Scenario PLAY("maze-play", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLargestMaze(driver);
    driver.Tap(Vec2(0.5F));
    const PlayerController& ball = *PlayerController::instance;
    const std::string moves = SolveMaze(ball.GetMap(), ball.GetMapPosition()).value();
    bench.Measure(driver.GetEngine(), MAZE_BUDGET, [&] {
        if (ball.GetMoveState() == PlayerController::MoveState::WAITING && !InputDevices::Current().HasQueuedEvents()) {
            Driver::QueueSwipe(moves.at(ball.GetMoveCount()));
        }
    });
});

const Scenario WAVE("maze-wave", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLargestMaze(driver);
    SolveLevel(driver);
    // That screen has scenarios of its own.
    UiManagerBase::main->Hide<WinMenu>(false, false);
    driver.Wait(WAVE_SPREAD_SECONDS);
    bench.Measure(driver.GetEngine(), MAZE_BUDGET);
});

// All that a level start does, of which the maze is the most.
const Scenario BUILD("maze-build", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLargestMaze(driver);
    std::vector<double> buildMs;
    for (int i = 0; i < BUILDS; ++i) {
        EventManager::Call<Events::Core::End>();
        EventManager::Call<Events::Core::PreInit>();
        const double start = NowMs();
        EventManager::Call<Events::Core::Init>();
        buildMs.push_back(NowMs() - start);
        driver.Step();
    }
    bench.Report("level start, ms", Percentile(buildMs, 50), BUILD_BUDGET_MS);
});

}  // namespace
}  // namespace Daub
