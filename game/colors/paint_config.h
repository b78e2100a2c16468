// The colours of the paint, the ball and its droplets.
#pragma once

#include <vector>

#include "engine/config/config.h"

namespace Daub {

struct PaintConfig {
    static constexpr std::string_view FILE = "paint";

    struct Palette {
        Color paintColor;
        Color ballColor;
        Color particlesColor;
    };

    // For common levels; at least one.
    std::vector<Palette> palettes;
    // The palette of level 1.
    int startingPaletteIndex = 0;
    Palette bonusPalette;
    Palette challengePalette;

    static PaintConfig Read(ConfigReader& in);
};

}  // namespace Daub
