#include "engine/core/memory.h"

#include <malloc.h>

namespace Daub {

void ReleaseUnusedMemory() {
    malloc_trim(0);
}

}  // namespace Daub
