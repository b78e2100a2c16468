// What the program can tell about itself and the machine, for fault reports.
#pragma once

#include <string>

namespace Daub {

// A few lines: version, operating system, processors, memory, screen and data folder.
std::string DescribeSystem();

}  // namespace Daub
