/*
 * Passes a click on to the bound actions, then to the listeners.
 */
#include "engine/ui/button.h"

namespace Daub {

void Button::Click() {
    if (!IsInteractable()) return;
    // Loops over a copy, since an action may change the list.
    for (const auto& action : std::vector(actions)) Log::Guarded([&] { action(Object()); });
    onClick.Call();
}

}  // namespace Daub
