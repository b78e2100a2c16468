// A colour scheme: palettes, groups of alternative palettes, and materials that follow one of their colours.
#pragma once

#include <memory>
#include <optional>

#include "engine/config/config.h"
#include "engine/render/material.h"
#include "framework/core/palettes/color_palette.h"

namespace Daub {

struct PaletteConfig;

// The run's material of that name, which is how the configuration and a scene come to mean the same one.
std::shared_ptr<Material> PaletteMaterial(const std::string& name);

struct ColorPaletteMaterial {
    std::shared_ptr<Material> target;
    // A palette or else a group. Empty switches the binding off.
    std::string palette;
    int colorIndex = 0;
    float saturationOffset = 0;
    float valueOffset = 0;

    // Leaves the target alone when the colour does not exist.
    void Update(PaletteConfig& config) const;
    // Shifted in saturation and value, and opaque.
    static Color GetFinalColor(Color baseColor, float saturationShift, float valueShift);
};

struct PaletteConfig {
    static constexpr std::string_view FILE = "palette";

    std::vector<ColorPalette> palettes;
    std::vector<ColorPaletteGroup> paletteGroups;
    std::vector<ColorPaletteMaterial> paletteMaterials;

    static PaletteConfig Read(ConfigReader& in);
    // A game need not have the file.
    static std::optional<PaletteConfig> Load();

    void UpdateMaterials();
    void OnRenamePalette(const std::string& previousName, const std::string& newName);
};

}  // namespace Daub
