// The driver's script language: one command a line, and # starts a comment. docs/driver.md lists the commands.
#pragma once

#include <iosfwd>

namespace Daub {

class Driver;

// Throws a DriverError that names the line at the first command that fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& results);

}  // namespace Daub
