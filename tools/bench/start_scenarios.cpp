// The real program on a fresh data folder, from the making of its process to its first picture and its first level.
// The graphics driver keeps compiled shaders on disk, so the very first start on a machine is measured apart.
#include <cstdlib>

#include <fmt/core.h>

#include "app/start_log.h"
#include "engine/time/time.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_process.h"
#include "tools/driver/driver.h"

namespace Daub {
namespace {

constexpr double FIRST_PICTURE_BUDGET_SECONDS = 0.5;
constexpr double BEYOND_WAITS_BUDGET_SECONDS = 0.3;
constexpr int STARTS = 3;

// On virtual time no work takes any, which leaves the delays, the fades and the frames between the loading steps.
double SumOfWaits() {
    Driver driver({.seed = 1});
    driver.Until(IsWaitingForFirstTouch, "the first level is ready");
    return Time::UnscaledNow();
}

struct Starts {
    std::vector<double> firstPicture;
    std::vector<double> firstLevel;
    double peakMegabytes = 0;

    void Run(const TempDir& shaderCache) {
        setenv("MESA_SHADER_CACHE_DIR", shaderCache.Path().c_str(), 1);
        const TempDir data;
        GameProcess game(data.Path());
        firstPicture.push_back(game.SecondsUntil(StartLog::FIRST_PICTURE));
        firstLevel.push_back(game.SecondsUntil(StartLog::FIRST_LEVEL));
        peakMegabytes = std::max(peakMegabytes, PeakResidentMegabytes(game.Id()));
    }

    void Report(Bench& bench, const std::string& cache, double waits) const {
        bench.Report(cache + ": first picture, s", Percentile(firstPicture, 50), FIRST_PICTURE_BUDGET_SECONDS);
        bench.Report(cache + ": level beyond waits, s", Percentile(firstLevel, 50) - waits,
                     BEYOND_WAITS_BUDGET_SECONDS);
        bench.Report(cache + ": peak resident, MB", peakMegabytes, RESIDENT_BUDGET_MEGABYTES);
    }
};

const Scenario START("start", [](Bench& bench) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    fmt::print("  {}; cold and warm are the driver's shader cache\n", hasDisplay ? "in a window" : "without a display");
    Starts cold;
    Starts warm;
    for (int i = 0; i < STARTS; ++i) {
        const TempDir shaderCache;
        cold.Run(shaderCache);
        warm.Run(shaderCache);
    }
    const double waits = SumOfWaits();
    bench.Report("the start's own waits, s", waits);
    cold.Report(bench, "cold", waits);
    warm.Report(bench, "warm", waits);
});

}  // namespace
}  // namespace Daub
