/*
 * Looks the active palette up by name at each request, so a name that no member bears is replaced
 * with the first member's.
 */
#include "framework/core/palettes/color_palette.h"

namespace Daub {

const ColorPalette* ColorPaletteGroup::GetActivePalette() {
    if (!palettes.empty() && !FindByName(palettes, activePaletteName)) activePaletteName = palettes.front().name;
    return FindByName(palettes, activePaletteName);
}

void ColorPaletteGroup::SetActivePalette(const std::string& paletteName) {
    if (FindByName(palettes, paletteName)) activePaletteName = paletteName;
}

}  // namespace Daub
