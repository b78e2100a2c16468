// Cuts a text into the pieces between its separators.
#pragma once

#include <string_view>
#include <vector>

namespace Daub {

// Leaves out the empty pieces, so that separators at the ends or side by side count as one.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Daub
