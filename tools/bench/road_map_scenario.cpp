// The road map at a border between two worlds, with the scenery of both.
#include "framework/core/debug/debug_console.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

const Scenario ROAD_MAP("road-map", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLevel(driver);
    DebugConsole::Execute("level 41");
    // Until the ads have loaded, which is no work of the map.
    driver.Wait(10);
    bench.Measure(driver.GetEngine(), {.drawCalls = 100, .yardsticks = 2, .updateMs = 0.5, .allocations = 0});
});

}  // namespace
}  // namespace Daub
