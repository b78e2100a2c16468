// Every screen of the contact sheet, measured from where its script in tools/screens ends.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/script.h"

namespace Daub {
namespace {

// It would be gone before it was measured. The "start" scenario times it.
constexpr std::string_view LOADING_SCREEN = "loading";

void MeasureScreen(Bench& bench, const std::filesystem::path& file) {
    std::ifstream script(file);
    Driver driver({.settings = SettingsOfScript(script), .seed = 1});
    std::ostringstream results;
    RunScript(driver, script, results);
    bench.Measure(driver.GetEngine(), BUSY_SCREEN);
}

std::vector<Scenario> OneForEachScript() {
    std::vector<Scenario> scenarios;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(DAUB_SCREENS_DIR)) {
        if (file.extension() != ".drive" || file.stem() == LOADING_SCREEN) continue;
        scenarios.emplace_back("screen-" + file.stem().string(), [file](Bench& bench) { MeasureScreen(bench, file); });
    }
    return scenarios;
}

const std::vector<Scenario> SCREENS = OneForEachScript();

}  // namespace
}  // namespace Daub
