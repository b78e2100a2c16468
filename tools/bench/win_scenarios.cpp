// The win screen over the largest maze: at its busiest, while it waits, and with the leaderboards.
#include "framework/core/debug/debug_console.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

// By then the ads have loaded and the confetti has fallen.
constexpr double SETTLED_SECONDS = 8;

void WinLargestMaze(Driver& driver, double thenWait) {
    EnterLevel(driver);
    DebugConsole::Execute("level 10");
    SolveLevel(driver);
    driver.Wait(thenWait);
}

const Scenario ENTRANCE("win-entrance", [](Bench& bench) {
    Driver driver({.seed = 1});
    WinLargestMaze(driver, 0);
    bench.Measure(driver.GetEngine(), BUSY_SCREEN);
});

const Scenario WAITING("win-waiting", [](Bench& bench) {
    Driver driver({.seed = 1});
    WinLargestMaze(driver, SETTLED_SECONDS);
    bench.Measure(driver.GetEngine(), SCREEN_AT_REST);
});

const Scenario LEADERBOARDS("win-leaderboards", [](Bench& bench) {
    Driver driver({.settings = {"common_ui.showLeaderboards=true"}, .seed = 1});
    WinLargestMaze(driver, SETTLED_SECONDS);
    driver.TapObject("WinMenu/ClaimNoThanksButton");
    driver.Wait(SETTLED_SECONDS);
    bench.Measure(driver.GetEngine(), BUSY_SCREEN);
});

}  // namespace
}  // namespace Daub
