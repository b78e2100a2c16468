// The settings of cross-promotion. No request is made while the server's address is empty.
#pragma once

#include "engine/config/config.h"
#include "framework/cross_promotion/maelin_ad_data.h"

namespace Daub {

struct MaelinConfig {
    static constexpr std::string_view FILE = "cross_promotion";

    bool enable = true;
    // Off, only the built-in and cached videos are used.
    bool online = true;
    // Only https, like the download path. Both end in "/configs"; the second serves the builds for Cafe Bazaar and
    // Myket.
    std::string serverUrl;
    std::string regionalServerUrl;
    std::string defaultStorePath;
    std::string defaultDownloadPath;
    // Their videos ship in the assets' folder "Maelin".
    std::vector<MaelinAdData> defaultAdData;

    static MaelinConfig Read(ConfigReader& in);
};

}  // namespace Daub
