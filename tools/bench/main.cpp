// The benchmark: prints each scenario's figures beside their budgets, and fails when one is over.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/bench/bench.h"
#include "tools/bench/test_scene.h"

// Runs the scenarios named on the command line, or all the registered ones when none is named,
// through one shared Bench, and turns their verdicts into the exit code. A scenario for which Run
// answers false does not stop those after it: its name is kept for the closing line, and the code
// becomes 1. An exception that gets this far ends the run at once, also with 1. With --show
// nothing is measured.
int main(int argc, char** argv) try {
    using namespace Daub;
    std::vector<std::string> scenarios;
    std::string pictureFolder;
    bool show = false;
    CLI::App options("Measures Daub against its budgets.");
    options.add_option("scenarios", scenarios, "All of them when none is named")->check(CLI::IsMember(Scenario::All()));
    options.add_option("--pictures", pictureFolder, "Saves each scenario's picture there")
        ->check(CLI::ExistingDirectory);
    options.add_flag("--show", show, "Opens the test scene in a window instead, and logs what its widgets are told");
    CLI11_PARSE(options, argc, argv);

    if (show) {
        ShowTestScene();
        return 0;
    }
    if (scenarios.empty()) {
        for (const auto& [name, body] : Scenario::All()) scenarios.push_back(name);
    }
    Bench bench(pictureFolder);
    std::vector<std::string> failed;
    for (const std::string& scenario : scenarios) {
        if (!bench.Run(scenario)) failed.push_back(scenario);
    }
    fmt::print("{}{}\n", failed.empty() ? "Every budget is met." : "Over budget or failed: ", fmt::join(failed, " "));
    return failed.empty() ? 0 : 1;
} catch (const std::exception& exception) {
    fmt::print(stderr, "daub-bench: {}\n", exception.what());
    return 1;
}
