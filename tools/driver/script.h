// The driver's script language: one command a line, and # starts a comment. docs/driver.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Daub {

class Driver;

// Throws a DriverError that names the line at the first command that fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& results);
// The settings of a first line such as "# --set app.ads=false", which the screens' scripts begin with. Leaves the
// script at its start.
std::vector<std::string> SettingsOfScript(std::istream& script);

}  // namespace Daub
