// Makes up a rival's user name from one or two of a given name, an adjective and a year. One seed gives one name on
// every device, so no draw may be added, dropped or moved.
#pragma once

#include <string>

namespace Daub::LeaderboardsNameGenerator {

// For the present year, which the years in names count back from.
std::string Generate(int seed);
std::string GenerateInternal(int seed, int currentYear);

}  // namespace Daub::LeaderboardsNameGenerator
