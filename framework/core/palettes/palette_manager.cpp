/*
 * Loads the colour scheme from the loading queue, colours the bound materials and passes two
 * material colours on to the camera and the fog. Switching a palette runs through the group, then
 * all materials, and comes back through OnConfigChanged to UpdateColors. While no scheme is
 * loaded, both SetActivePalette and UpdateColors return at once.
 */
#include "framework/core/palettes/palette_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub {

void PaletteManager::Start() {
    Singleton::SetInstance(this, instance);
    ResourceManager::AddToLoadingQueue(this, &PaletteManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &PaletteManager::UpdateColors);
}

void PaletteManager::Init() {
    config = PaletteConfig::Load();
    if (!config) {
        Log::Warning("Could not load palette config");
        return;
    }
    // Materials are made by code and have no saved colour, so this is where the bound ones get theirs.
    for (const ColorPaletteMaterial& binding : config->paletteMaterials) binding.Update(*config);
}

void PaletteManager::SetActivePalette(const std::string& paletteGroup, const std::string& palette) {
    if (!config) return;
    if (ColorPaletteGroup* group = FindByName(config->paletteGroups, paletteGroup)) {
        // An unknown palette name leaves the group as it was, though the materials are still
        // refreshed.
        group->SetActivePalette(palette);
        config->UpdateMaterials();
    }
}

void PaletteManager::UpdateColors() const {
    if (!config || (config->palettes.empty() && config->paletteGroups.empty())) return;
    // Without a main camera only the fog is coloured. Both materials given to the constructor must
    // exist, as they are read directly.
    if (Camera* camera = Camera::Main()) camera->backgroundColor = cameraBackgroundMaterial->color;
    Atmosphere::Current().fogColor = fogMaterial->color;
}

}  // namespace Daub
