// The daily missions screen, with its clock running and its skin swinging.
#include "framework/core/debug/debug_console.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

const Scenario MISSIONS("missions", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLevel(driver);
    DebugConsole::Execute("level 7");
    EnterLevel(driver);
    driver.Wait(1);
    driver.TapObject("ButtonsBar/Missions");
    // Until the ads have loaded, which is no work of the screen.
    driver.Wait(10);
    bench.Measure(driver.GetEngine(), SCREEN_AT_REST);
});

}  // namespace
}  // namespace Daub
