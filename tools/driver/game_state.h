// The running game's state, as the named fields that scripts print and wait for.
#pragma once

#include <string>
#include <string_view>

namespace Daub {

class Driver;

// One line of JSON.
std::string StateAsJson(const Driver& driver);
// A text without its quotes, a list joined by commas. Throws a DriverError for an unknown field.
std::string StateField(const Driver& driver, std::string_view field);

}  // namespace Daub
