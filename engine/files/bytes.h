// The content of a binary file.
#pragma once

#include <cstdint>
#include <vector>

namespace Daub {

using Bytes = std::vector<uint8_t>;

}  // namespace Daub
