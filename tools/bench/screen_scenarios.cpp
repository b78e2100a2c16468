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

// Those of a first line such as "# --set app.ads=false".
std::vector<std::string> SettingsOf(std::istream& script) {
    std::string line;
    if (script.peek() == '#') std::getline(script, line);
    std::istringstream words(line);
    std::vector<std::string> settings;
    for (std::string word; words >> word;) {
        if (word == "--set" && words >> word) settings.push_back(word);
    }
    script.seekg(0);
    return settings;
}

void MeasureScreen(Bench& bench, const std::filesystem::path& file) {
    std::ifstream script(file);
    Driver driver({.settings = SettingsOf(script), .seed = 1});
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
