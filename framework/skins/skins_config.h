// The packs of skins, in the order of the shop's tabs, with their prices and how their previews move.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Daub {

class ConfigReader;

enum class SkinAnimation { NONE, ROTATE, SWAY };

struct SkinPackConfig {
    std::string id;
    // In the shop's order. Every new player owns and wears the first.
    std::vector<std::string> skins;
    // Never sold, locked, counted or saved.
    std::vector<std::string> customSkins;
    // By page; later pages cost the last price.
    std::vector<int> prices;
    // Euler angles of the preview models.
    Vec3 menuRotation{0};
    SkinAnimation menuElementAnimation = SkinAnimation::NONE;
    // The pack's own save file of older versions; may be empty.
    std::string legacySaveFile;
};

struct SkinsConfig {
    static constexpr std::string_view FILE = "skins";

    std::vector<SkinPackConfig> skinPacks;
    bool skinsMenuAppearAnimation = false;

    const std::vector<SkinPackConfig>& GetSkinPacks() const { return skinPacks; }

    static SkinsConfig Read(ConfigReader& in);
};

}  // namespace Daub
