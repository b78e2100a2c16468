// Where the game finds the outside services. It knows only their interfaces; app/ provides the implementations.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/core/type_name.h"

namespace Daub {

// Replaces an earlier implementation, which is how tests put in their own before the game starts.
template <class Interface>
void ProvideService(std::shared_ptr<Interface> implementation) {
    RunState<std::shared_ptr<Interface>>() = std::move(implementation);
}

template <class Interface>
Interface& Service() {
    const auto& implementation = RunState<std::shared_ptr<Interface>>();
    if (!implementation) throw std::runtime_error("No implementation of " + TypeName(typeid(Interface)));
    return *implementation;
}

}  // namespace Daub
