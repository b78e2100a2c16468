#include "engine/core/memory.h"

#include <cstddef>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Daub {
namespace {

// Room for all that the game and a software renderer will need. Only what is used of it becomes resident.
constexpr int HEAP_RESERVE = 192 << 20;
// The most that the allocator accepts. Larger blocks get mappings of their own.
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;
constexpr int TRIM_THRESHOLD = 2 * HEAP_RESERVE;
constexpr int USUAL_TOP_PAD = 128 << 10;

}  // namespace

void ReserveHeap() {
    // Other threads allocate little, and share this heap.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
    mallopt(M_TOP_PAD, HEAP_RESERVE);
    auto* const oldEnd = static_cast<std::byte*>(sbrk(0));
    // Any block that does not fit makes the heap grow by the reserve.
    void* volatile block = std::malloc(LARGEST_HEAP_BLOCK / 2);
    std::free(block);
    mallopt(M_TOP_PAD, USUAL_TOP_PAD);
    // Only advice: where it is not taken, the pages come one by one.
    madvise(oldEnd, static_cast<std::byte*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
}

void ReleaseUnusedMemory() {
    malloc_trim(HEAP_RESERVE);
}

}  // namespace Daub
