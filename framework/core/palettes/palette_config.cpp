/*
 * Reads a colour scheme from the configuration and writes its colours into materials that are
 * shared by name. Each binding finds its base colour through a palette or the active member of a
 * group, shifts it and stores it in its target. After a change UpdateMaterials runs all bindings
 * and then notifies the palette manager, which takes its own colours from such materials.
 */
#include "framework/core/palettes/palette_config.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/files/disk.h"
#include "framework/core/palettes/palette_manager.h"

namespace Daub {
namespace {

constexpr int MAX_COLOR_INDEX = 255;

ColorPalette ReadPalette(ConfigReader& in) {
    return {in.String("name"),
            in.List("colors", [](ConfigReader& color) { return color.Colour(ConfigReader::ENTRY); })};
}

ColorPaletteGroup ReadGroup(ConfigReader& in) {
    ColorPaletteGroup group{in.String("name"), in.List("palettes", ReadPalette), in.String("activePaletteName")};
    // GetActivePalette falls back on the first member, so a group needs at least one.
    in.Require(!group.palettes.empty(), "palettes", "must not be empty");
    return group;
}

ColorPaletteMaterial ReadBinding(ConfigReader& in) {
    // The palette's name is not compared with the scheme here. A binding to an unknown name
    // changes nothing in Update.
    return {PaletteMaterial(in.String("target")), in.String("palette"), in.Int("colorIndex", 0, MAX_COLOR_INDEX),
            in.Float("saturationOffset", -1, 1), in.Float("valueOffset", -1, 1)};
}

}  // namespace

std::shared_ptr<Material> PaletteMaterial(const std::string& name) {
    auto& materials = OncePerRun([] { return std::map<std::string, std::shared_ptr<Material>>(); });
    // The first request for a name stores a new material. Later ones get the stored one, and the
    // material made for the call is dropped.
    return materials.try_emplace(name, Materials::Lit()).first->second;
}

// The configuration is not const because asking a group for its active palette may rewrite the
// active name.
void ColorPaletteMaterial::Update(PaletteConfig& config) const {
    if (!target || palette.empty()) return;
    const ColorPalette* source = FindByName(config.palettes, palette);
    // Groups are searched only when no palette has the name, so a palette hides a group that is
    // called the same.
    if (ColorPaletteGroup* group = source ? nullptr : FindByName(config.paletteGroups, palette)) {
        source = group->GetActivePalette();
    }
    if (const Color* base = source ? source->At(colorIndex) : nullptr) {
        target->color = GetFinalColor(*base, saturationOffset, valueOffset);
    }
}

Color ColorPaletteMaterial::GetFinalColor(Color baseColor, float saturationShift, float valueShift) {
    const float high = std::max({baseColor.r, baseColor.g, baseColor.b});
    const float chroma = high - std::min({baseColor.r, baseColor.g, baseColor.b});
    // Black has a highest channel of 0 and counts as unsaturated, which avoids a division by zero.
    const float saturation = Clamp01((high > 0 ? chroma / high : 0) + saturationShift);
    const float value = Clamp01(high + valueShift);

    // The hue is where each channel lies between the highest and the lowest. That of a grey is red.
    const Vec3 rgb{baseColor.r, baseColor.g, baseColor.b};
    const Vec3 belowHighest = chroma > 0 ? (high - rgb) / chroma : Vec3(0, 1, 1);
    // For (1, 0.5, 0) and a saturation shift of -0.5, saturation drops from 1 to 0.5 and the
    // distances are (0, 0.5, 1), which gives (1, 0.75, 0.5).
    const Vec3 shifted = value * (1.0F - saturation * belowHighest);
    return {shifted.x, shifted.y, shifted.z, 1};
}

PaletteConfig PaletteConfig::Read(ConfigReader& in) {
    return {in.List("palettes", ReadPalette), in.List("paletteGroups", ReadGroup),
            in.List("paletteMaterials", ReadBinding)};
}

std::optional<PaletteConfig> PaletteConfig::Load() {
    if (!Disk::FileExists(Assets::Path("config/" + std::string(FILE) + ".json"))) return std::nullopt;
    return Config<PaletteConfig>();
}

void PaletteConfig::UpdateMaterials() {
    // The materials come first, since the manager copies finished colours out of them.
    for (const ColorPaletteMaterial& binding : paletteMaterials) binding.Update(*this);
    if (PaletteManager::instance) PaletteManager::instance->OnConfigChanged();
}

void PaletteConfig::OnRenamePalette(const std::string& previousName, const std::string& newName) {
    for (ColorPaletteMaterial& binding : paletteMaterials) {
        if (binding.palette != previousName) continue;
        binding.palette = newName;
        // Looks the colour up under the new name, so the palette itself must be renamed before
        // this is called. Otherwise the material keeps its old colour.
        binding.Update(*this);
    }
}

}  // namespace Daub
