// The nearest thing to a garbage collection in a program that frees as it goes.
#pragma once

namespace Daub {

// Has the heap come in huge pages. Touching small ones for the first time is otherwise the greatest cost of a start,
// above all in a virtual machine. Call it first thing in a program.
void ReserveHeap();

// Hands the heap's free pages back to the operating system.
void ReleaseUnusedMemory();

}  // namespace Daub
