// What a scenario of the benchmark works with. A scenario is one small file that sets a scene up, measures it and
// reports its figures:
//
//     const Scenario SHOP("shop", [](Bench& bench) { ...; bench.Measure(engine, BUSY_SCREEN); });
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Daub {

class Engine;

// A figure without a budget is only printed.
struct FrameBudget {
    std::optional<double> drawCalls;
    // The median frame, and the 99th percentile of the updates.
    std::optional<double> yardsticks;
    std::optional<double> updateMs;
    std::optional<double> allocations;
};

inline constexpr FrameBudget BUSY_SCREEN{.drawCalls = 100, .yardsticks = 2, .updateMs = 1};
inline constexpr FrameBudget SCREEN_AT_REST{.drawCalls = 100, .yardsticks = 2, .updateMs = 1, .allocations = 0};
inline constexpr double RESIDENT_BUDGET_MEGABYTES = 250;

class Bench {
public:
    // Where there is a folder, each measured scene's last picture is saved in it.
    explicit Bench(std::string folderForPictures) : pictureFolder(std::move(folderForPictures)) {}

    // In a process of its own, which inherits no other scenario's memory. Answers whether it kept its budgets.
    bool Run(const std::string& scenario);

    // Runs and draws the engine's scene, calling `beforeFrame` outside the measurement, and reports its figures. Its
    // frames take turns with the yardstick's, so that both feel the same load on the machine.
    void Measure(Engine& engine, const FrameBudget& budget, const std::function<void()>& beforeFrame = {});
    void Report(const std::string& figure, double value, std::optional<double> budget = {});

private:
    std::string pictureFolder;
    std::string running;
    bool withinBudgets = true;
};

// Defining one adds it to the benchmark.
struct Scenario {
    using Body = std::function<void(Bench&)>;

    Scenario(const std::string& name, Body body) { All()[name] = std::move(body); }
    static std::map<std::string, Body>& All();
};

}  // namespace Daub
