// One video that promotes another of the maker's games, and what the player has had to do with it.
#pragma once

#include <limits>
#include <string>

namespace Daub {

struct MaelinAdData {
    static constexpr int MAX_AD_SHOW_COUNT = std::numeric_limits<int>::max();

    // The end of its download address, and the name of its file.
    std::string adId;
    std::string gameName;
    // The game's package name, and the id of its store page.
    std::string gameId;
    std::string gameStoreSuffix;
    int probability = 1;

    // A video that was tapped is never offered again.
    bool clicked = false;
    int showCount = 0;

    // Not saved.
    bool installed = false;
    bool adFileExisted = false;
};

}  // namespace Daub
