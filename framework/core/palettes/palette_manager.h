// Holds the colour scheme, and at every level start gives the camera's background and the fog the colours of two of
// its materials. A scheme without any palette leaves both alone.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/palettes/palette_config.h"

namespace Daub {

class PaletteManager final : public Component {
public:
    static inline Ref<PaletteManager> instance;

    PaletteManager(std::shared_ptr<Material> cameraBackground, std::shared_ptr<Material> fog)
        : cameraBackgroundMaterial(std::move(cameraBackground)), fogMaterial(std::move(fog)) {}

    void SetActivePalette(const std::string& paletteGroup, const std::string& palette);
    void OnConfigChanged() const { UpdateColors(); }

private:
    void Start() override;
    void Init();
    void UpdateColors() const;

    std::shared_ptr<Material> cameraBackgroundMaterial;
    std::shared_ptr<Material> fogMaterial;
    std::optional<PaletteConfig> config;
};

}  // namespace Daub
