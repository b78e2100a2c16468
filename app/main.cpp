/*
 * Hands the arguments to RunProgram and plays the parsed launch in a window.
 */
#include "app/command_line.h"
#include "app/windowed_game.h"

int main(int argc, char** argv) {
    using namespace Daub;
    return RunProgram(Program::GAME, {argv, argv + argc}, [](const CommandLine& line) { RunInWindow(line.launch); });
}
