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
    bench.Measure(driver.GetEngine(), SCREEN_AT_REST);
});

}  // namespace
}  // namespace Daub
