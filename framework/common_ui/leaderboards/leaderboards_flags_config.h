// The flags that rivals are given, and how common each is. The build copies the pictures that the file lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct LeaderboardsFlagData {
    // The two-letter code that names the picture in the assets' folder "flags".
    std::string country;
    float weight = 1;
};

struct LeaderboardsFlagsConfig {
    static constexpr std::string_view FILE = "leaderboards";

    std::vector<LeaderboardsFlagData> flags;

    static LeaderboardsFlagsConfig Read(ConfigReader& in);
};

}  // namespace Daub
