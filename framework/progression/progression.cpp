/*
 * Makes the component reachable through its static instance when it starts.
 */
#include "framework/progression/progression.h"

#include "framework/core/events/singleton.h"

namespace Daub {

void Progression::Start() {
    Singleton::SetInstance(this, instance);
}

}  // namespace Daub
