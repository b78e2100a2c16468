// The prize wheel with its free spin on offer, and its two skins.
#include "framework/core/ui/ui_manager_base.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

const Scenario WHEEL("wheel", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterLevel(driver);
    UiManagerBase::main->Invoke("ShowRouletteMenu");
    driver.Wait(10);
    bench.Measure(driver.GetEngine(), {.drawCalls = 100, .yardsticks = 2, .updateMs = 1, .allocations = 0});
});

}  // namespace
}  // namespace Daub
