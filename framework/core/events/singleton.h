// Publishes a manager as the one instance of its class, which keeps it in `static inline Ref<T> instance`.
#pragma once

#include "engine/scene/component.h"

namespace Daub::Singleton {

// The last call wins. Throws std::bad_cast for a component that is not a T.
template <class T>
void SetInstance(Component* newInstance, Ref<T>& instance) {
    instance = dynamic_cast<T&>(*newInstance);
}

}  // namespace Daub::Singleton
