// The nearest thing to a garbage collection in a program that frees as it goes.
#pragma once

namespace Daub {

// Hands the heap's free pages back to the operating system.
void ReleaseUnusedMemory();

}  // namespace Daub
