/*
 * Reads the palettes, with one function for the list's entries and for the two single ones.
 */
#include "game/colors/paint_config.h"

namespace Daub {
namespace {

PaintConfig::Palette ReadPalette(ConfigReader& in) {
    return {in.Colour("paintColor"), in.Colour("ballColor"), in.Colour("particlesColor")};
}

}  // namespace

PaintConfig PaintConfig::Read(ConfigReader& in) {
    PaintConfig config;
    config.palettes = in.List("palettes", ReadPalette);
    // Comes before the index is read, whose upper bound is the last palette: 2 for three, but -1
    // for none.
    in.Require(!config.palettes.empty(), "palettes", "must not be empty");
    config.startingPaletteIndex = in.Int("startingPaletteIndex", 0, static_cast<int>(config.palettes.size()) - 1);
    config.bonusPalette = in.Object("bonusPalette", ReadPalette);
    config.challengePalette = in.Object("challengePalette", ReadPalette);
    return config;
}

}  // namespace Daub
