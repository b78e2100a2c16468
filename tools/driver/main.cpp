/*
 * Runs a script from the named file, or from standard input when none is named, against a game
 * that lives until the script ends.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "tools/driver/driver.h"
#include "tools/driver/script.h"

int main(int argc, char** argv) {
    using namespace Daub;
    return RunProgram(Program::DRIVER, {argv, argv + argc}, [](const CommandLine& line) {
        std::ifstream file(line.script);
        if (!line.script.empty() && !file) throw DriverError("cannot read " + line.script);
        Driver driver(line.launch);
        RunScript(driver, line.script.empty() ? std::cin : file, std::cout);
    });
}
