// Counts heap allocations. A program that calls this gets a counting operator new.
#pragma once

#include <cstdint>

namespace Daub {

// Made by the calling thread so far.
int64_t AllocationCount();

}  // namespace Daub
