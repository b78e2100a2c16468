/*
 * Runs each scenario in a forked child and prints its figures beside their budgets. The child
 * finds the scenario by name and calls it, and its exit code carries the verdict back to Run.
 * Measure passes its figures to Report, which clears `withinBudgets` as soon as one is over.
 */
#include "tools/bench/bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/memory.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/window/window.h"
#include "tools/bench/yardstick.h"
#include "tools/driver/frame_profile.h"

namespace Daub {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int WARM_UP_FRAMES = 60;
constexpr int MEASURED_FRAMES = 180;

}  // namespace

std::map<std::string, Scenario::Body>& Scenario::All() {
    // Made on first use, because scenarios register during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, Body> all;
    return all;
}

bool Bench::Run(const std::string& scenario) {
    running = scenario;
    fmt::print("{}\n", scenario);
    // Without this flush the child would inherit the buffered line and print it again.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            ReserveHeap();
            Scenario::All().at(scenario)(*this);
        } catch (const std::exception& error) {
            fmt::print("  FAILED: {}\n", error.what());
            withinBudgets = false;
        }
        std::fflush(stdout);
        // Leaves without running the exit handlers and static destructors copied from the parent.
        // It does not flush either, hence the line before.
        _exit(withinBudgets ? 0 : 1);
    }
    int status = 0;
    // The status is 0 only after a normal exit with code 0, so a crash counts as a failure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void Bench::Measure(Engine& engine, const FrameBudget& budget, const std::function<void()>& beforeFrame) {
    const Window window({.size = BENCH_SIZE, .offscreen = true});
    Renderer renderer;
    Yardstick yardstick;
    FrameProfile profile;
    std::vector<double> yardstickMs;
    // Both rounds do the same work, but the figures are cleared as each begins, so only the last
    // 180 frames are reported.
    for (const int frames : {WARM_UP_FRAMES, MEASURED_FRAMES}) {
        profile = {};
        yardstickMs.clear();
        for (int i = 0; i < frames; ++i) {
            yardstickMs.push_back(yardstick.RunFrame());
            if (beforeFrame) beforeFrame();
            profile.RunFrame(engine, renderer, FRAME_SECONDS);
        }
    }

    Report("yardstick, ms", Percentile(yardstickMs, 50));
    Report("frame, ms", Percentile(profile.frameMs, 50));
    // For example, a 6 ms frame against a 4 ms yardstick gives 1.5, within a budget of 2.
    Report("frame, yardsticks", Percentile(profile.frameMs, 50) / Percentile(yardstickMs, 50), budget.yardsticks);
    Report("draw calls", profile.maxDrawCalls, budget.drawCalls);
    Report("update p99, ms", Percentile(profile.updateMs, 99), budget.updateMs);
    Report("allocations", static_cast<double>(profile.allocations), budget.allocations);
    Report("peak resident, MB", PeakResidentMegabytes(), RESIDENT_BUDGET_MEGABYTES);
    if (pictureFolder.empty()) return;
    ScreenCapture::Request(fmt::format("{}/{}.png", pictureFolder, running));
    renderer.Draw();
}

void Bench::Report(const std::string& figure, double value, std::optional<double> budget) {
    const bool over = budget && value > *budget;
    withinBudgets = withinBudgets && !over;
    fmt::print("  {:<32}{:>9.4g}{}{}\n", figure, value, budget ? fmt::format("   budget {}", *budget) : "",
               over ? "   OVER" : "");
}

}  // namespace Daub
