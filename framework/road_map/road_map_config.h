// The worlds that levels are played in: their colours and the name of their scenery.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Daub {

class ConfigReader;

struct WorldConfig {
    std::string name;
    Color uiColor;
    Color backgroundColor;
    // All zero where the road map takes the background colour.
    Color roadMapBackgroundColor = Colors::CLEAR;
    // Empty for a world without scenery.
    std::string decoration;
    // For the materials that do not follow the background.
    std::vector<Color> extraColors;

    Color RoadMapColor() const {
        return roadMapBackgroundColor == Colors::CLEAR ? backgroundColor : roadMapBackgroundColor;
    }
};

struct RoadMapConfig {
    static constexpr std::string_view FILE = "road_map";

    // One for every ten common levels, over and over.
    std::vector<WorldConfig> worlds;
    WorldConfig bonusWorld;
    WorldConfig challengeWorld;
    WorldConfig editorWorld;

    static RoadMapConfig Read(ConfigReader& in);
};

}  // namespace Daub
