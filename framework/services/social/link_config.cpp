/*
 * Reads the game's names and the hosts of the web sites from the config and checks each on the way
 * in. Names must be present, while hosts may be empty.
 */
#include "framework/services/social/link_config.h"

#include <algorithm>
#include <cctype>

namespace Daub {
namespace {

std::string ReadName(ConfigReader& in, std::string_view key) {
    std::string name = in.String(key);
    in.Require(!name.empty(), key, "must not be empty");
    return name;
}

std::string ReadHost(ConfigReader& in, std::string_view key) {
    std::string host = in.String(key);
    // The parameter is unsigned because isalnum is undefined for negative characters.
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == ':'; };
    // An empty host passes, as all_of holds for no characters. The colon lets a port follow, and a
    // slash fails.
    in.Require(std::ranges::all_of(host, fits), key, "must be a host name, without a scheme or a path");
    return host;
}

}  // namespace

LinkConfig LinkConfig::Read(ConfigReader& in) {
    return {.productName = ReadName(in, "productName"),
            .packageId = ReadName(in, "packageId"),
            .appStoreHost = ReadHost(in, "appStoreHost"),
            .googlePlayHost = ReadHost(in, "googlePlayHost"),
            .cafeBazaarHost = ReadHost(in, "cafeBazaarHost"),
            .myketHost = ReadHost(in, "myketHost"),
            .instagramHost = ReadHost(in, "instagramHost")};
}

}  // namespace Daub
