// A fixture that runs the whole game through the driver, as a new player at noon on Wednesday, 4 March 2026. A test
// fails when an error is logged, unless it takes the errors out of `log`.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"
#include "tools/driver/driver.h"

namespace Daub {

class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    // The game starts with `options` on first use, and again after Quit, with its data and its clock as they were.
    Driver& Game();
    void Quit();
    void Restart();
    // Ends the game as the system ends a paused app: without an orderly quit, so that only what has reached the disk
    // is there for the next start.
    void Kill();

    // Runs driver commands and returns what they printed, without the last line break.
    std::string Play(const std::string& script);
    std::string State(std::string_view field);
    int Number(std::string_view field) { return std::stoi(State(field)); }
    bool IsShown(std::string_view path);

    TempDir dataDir;
    LaunchOptions options;
    LogCapture log;

private:
    std::optional<Driver> driver;
};

}  // namespace Daub
