// A thousand levels in one sitting, won by swipes, with their bonus levels, chests, interstitials and road maps.
#include "engine/core/run_state.h"
#include "engine/render/renderer.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"
#include "framework/core/events/event_manager.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/game_state.h"

namespace Daub {
namespace {

constexpr int FIRST_LEVEL = 100;
constexpr int MIDDLE_LEVEL = 550;
constexpr int LAST_LEVEL = 1000;
// Some levels have a little more scenery than others. One thing lost in each level would be five times this.
constexpr double LEVELS_DIFFER = 1.01;
constexpr double GROWTH_BUDGET_MEGABYTES = 2;

// The most of each that there has been at the start of a level.
using Counts = std::map<std::string, double>;

void Count(Counts& most, Driver& driver) {
    const auto note = [&most](const char* name, auto count) {
        most[name] = std::max(most[name], static_cast<double>(count));
    };
    note("objects", World::Current().ObjectCount());
    note("listeners", EventManager::ListenerCount());
    note("tweens", RunState<TweenRunner>().Count());
    note("routines", RunState<RoutineScheduler>().Count());
    note("meshes and textures", driver.GetRenderer().ResidentResources());
}

Counts PlayUpTo(Driver& driver, int level) {
    Counts most;
    while (std::stoi(StateField(driver, "level")) < level) {
        SolveLevel(driver);
        GoToNextLevel(driver);
        // So that the graphics driver holds its share of every level.
        driver.Profile(Driver::FRAME_SECONDS);
        Count(most, driver);
    }
    return most;
}

const Scenario LONG_PLAY("long-play", [](Bench& bench) {
    Driver driver({.seed = 1});
    PlayUpTo(driver, FIRST_LEVEL);
    const double before = ResidentMegabytes();
    const Counts firstHalf = PlayUpTo(driver, MIDDLE_LEVEL);
    const Counts secondHalf = PlayUpTo(driver, LAST_LEVEL);

    bench.Report("resident at level 100, MB", before);
    bench.Report("growth to level 1000, MB", ResidentMegabytes() - before, GROWTH_BUDGET_MEGABYTES);
    bench.Report("peak resident, MB", PeakResidentMegabytes(), RESIDENT_BUDGET_MEGABYTES);
    // They have levelled off when the second half needs no more than the first.
    for (const auto& [name, most] : secondHalf)
        bench.Report(name + " after 550", most, std::floor(firstHalf.at(name) * LEVELS_DIFFER));
    bench.Report("errors", driver.ErrorCount(), 0);
});

}  // namespace
}  // namespace Daub
