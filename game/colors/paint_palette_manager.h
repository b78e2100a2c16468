// Colours the paint, the ball and its droplets. Bonus levels and challenges have fixed palettes; common levels get a
// new one after every win.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/colors/paint_config.h"

namespace Daub {

class PaintPaletteManager final : public Component {
public:
    using Palette = PaintConfig::Palette;

    static inline Ref<PaintPaletteManager> instance;

    PaintPaletteManager(std::shared_ptr<Material> ball, std::shared_ptr<Material> paintedFloor)
        : ballMaterial(std::move(ball)), paintedFloorMaterial(std::move(paintedFloor)) {}

    Color GetParticlesColor() const { return currentPalette.particlesColor; }
    // Applies the current palette again.
    void SetWorldColors() const;

private:
    void Start() override;
    void OnInit();
    const Palette& ChoosePalette();
    int DrawPaletteIndex() const;

    const PaintConfig& config = Config<PaintConfig>();
    std::shared_ptr<Material> ballMaterial;
    std::shared_ptr<Material> paintedFloorMaterial;
    bool shouldChangePalette = true;
    Palette currentPalette;
    int currentPaletteIndex = 0;
};

}  // namespace Daub
