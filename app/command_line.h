// The command lines of the game and of the driver, and the way both programs end on a failure.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "app/launch_options.h"

namespace Daub {

enum class Program { GAME, DRIVER };

struct CommandLine {
    LaunchOptions launch;
    // The driver's script; empty for standard input.
    std::string script;
};

// Parses the arguments, calls `run` and returns the exit status: 2 for bad options or settings, 1 for any other
// failure, each reported in one line.
int RunProgram(Program program, std::span<char*> arguments, const std::function<void(const CommandLine&)>& run);

}  // namespace Daub
