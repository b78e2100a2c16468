// What the game is called in the stores, and where their web sites are. An empty host means that none is set.
#pragma once

#include "engine/config/config.h"

namespace Daub {

struct LinkConfig {
    static constexpr std::string_view FILE = "links";

    std::string productName;
    std::string packageId;
    std::string appStoreHost;
    std::string googlePlayHost;
    std::string cafeBazaarHost;
    std::string myketHost;
    std::string instagramHost;

    static LinkConfig Read(ConfigReader& in);
};

}  // namespace Daub
