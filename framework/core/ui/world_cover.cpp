#include "framework/core/ui/world_cover.h"

#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"

namespace Daub {

void WorldCover::Awake() {
    group = Object().Get<CanvasGroup>();
}

void WorldCover::SetCovering(bool value) {
    // At the end of a run, the event bus may have gone first.
    if (std::exchange(covering, value) == value || !EventManager::instance) return;
    if (covering) {
        EventManager::Call<Events::UI::WorldOccluded>();
    } else {
        EventManager::Call<Events::UI::WorldNoLongerOccluded>();
    }
}

}  // namespace Daub
