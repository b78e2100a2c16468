/*
 * Walks all lights of the current world at each Init event and changes only those in per-vertex
 * mode.
 */
#include "framework/core/palettes/light_manager.h"

#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "framework/core/events/event_manager.h"

namespace Daub {

void LightManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &LightManager::OnInit);
}

void LightManager::OnInit() const {
    // The flag is only read here, so the walk repeats at the next Init and also reaches lights
    // added since.
    if (lightsInitialized) return;
    for (Light* light : World::Current().Root().FindAllInChildren<Light>()) {
        if (light->renderMode == Light::RenderMode::PER_VERTEX) light->renderMode = Light::RenderMode::AUTOMATIC;
    }
}

}  // namespace Daub
