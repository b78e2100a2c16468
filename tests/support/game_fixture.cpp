/*
 * Runs the game for a test through a driver that is made on first use. Play, State and IsShown go
 * through Game(), so each of them starts the game if need be. Quit drops the driver but keeps its
 * clock in `options` for the next start.
 */
#include <filesystem>
#include <sstream>

#include "tests/support/game_test.h"
#include "tools/driver/game_state.h"
#include "tools/driver/object_view.h"
#include "tools/driver/script.h"

namespace Daub {

GameTest::GameTest()
    : options{.dataDir = dataDir.Path(), .seed = 1, .localTime = WallClock::Parse("2026-03-04T12:00:00")} {}

void GameTest::TearDown() {
    // Quitting before the check makes errors logged during the shutdown count too.
    Quit();
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

Driver& GameTest::Game() {
    return driver ? *driver : driver.emplace(options);
}

void GameTest::Quit() {
    // Read before the driver goes, so that the next start carries on from this time and not from
    // noon.
    if (driver) options.localTime = WallClock::LocalNow();
    driver.reset();
}

void GameTest::Restart() {
    Quit();
    Game();
}

void GameTest::Kill() {
    namespace fs = std::filesystem;
    // The folder is copied before the quit and put back after it, which discards whatever the quit
    // itself writes.
    const TempDir onDisk;
    if (driver) driver->GetEngine().SettleBackgroundWork();
    fs::copy(dataDir.Path(), onDisk.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Quit();
    fs::remove_all(dataDir.Path());
    fs::copy(onDisk.Path(), dataDir.Path(), fs::copy_options::recursive);
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(Game(), in, out);
    std::string printed = std::move(out).str();
    if (printed.ends_with('\n')) printed.pop_back();
    return printed;
}

std::string GameTest::State(std::string_view field) {
    return StateField(Game(), field);
}

bool GameTest::IsShown(std::string_view path) {
    Game();
    return ObjectView::IsShown(path);
}

}  // namespace Daub
