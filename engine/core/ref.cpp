/*
 * Gives every dereference of an empty Ref the same error.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Daub {

void ThrowEmptyRef() {
    throw std::runtime_error("Use of an object that is missing or has been destroyed");
}

}  // namespace Daub
