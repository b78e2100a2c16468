// Ten minutes in which the player does nothing, with ads on: on the home screen, and in the middle of a level.
#include "framework/core/debug/debug_console.h"
#include "tools/bench/bench.h"
#include "tools/driver/allocation_counter.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"

namespace Daub {
namespace {

// By then the home screen has all of its buttons.
constexpr const char* GO_TO_LEVEL = "level 12";
// Until the ads have loaded, which they do once after the start.
constexpr double SETTLE_SECONDS = 10;
constexpr double IDLE_SECONDS = 600;

int64_t IdleAllocations(std::string_view swipes) {
    Driver driver({.seed = 1});
    EnterLevel(driver);
    DebugConsole::Execute(GO_TO_LEVEL);
    EnterLevel(driver);
    SwipeThrough(driver, swipes);
    driver.Wait(SETTLE_SECONDS);
    const int64_t before = AllocationCount();
    driver.Wait(IDLE_SECONDS);
    return AllocationCount() - before;
}

const Scenario IDLE("idle", [](Bench& bench) {
    bench.Report("allocations at home", static_cast<double>(IdleAllocations("")), 0);
    bench.Report("allocations in a level", static_cast<double>(IdleAllocations("UR")), 0);
});

}  // namespace
}  // namespace Daub
