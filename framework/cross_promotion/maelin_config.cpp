/*
 * Reads the cross-promotion settings and checks them on the way in. Web addresses go through one
 * shared check and built-in ads through another, because an ad's id later becomes part of a file
 * path and of a download address.
 */
#include "framework/cross_promotion/maelin_config.h"

#include "engine/files/file_name.h"
#include "engine/http/http_request.h"

namespace Daub {
namespace {

std::string ReadUrl(ConfigReader& in, std::string_view key) {
    std::string url = in.String(key);
    // Empty has to pass: an empty server address is what switches the requests off.
    in.Require(url.empty() || IsSecureWebAddress(url), key, "must be empty or an https address");
    return url;
}

MaelinAdData ReadAd(ConfigReader& in) {
    MaelinAdData ad{.adId = in.String("adId"),
                    .gameName = in.String("gameName"),
                    .gameId = in.String("gameId"),
                    .gameStoreSuffix = in.String("gameStoreSuffix"),
                    .probability = in.Int("probability", 0, std::numeric_limits<int>::max())};
    // The id is appended to the video folder's name, so one with a folder in it would lead
    // somewhere else.
    in.Require(IsPlainFileName(ad.adId), "adId", "must be a plain file name");
    return ad;
}

}  // namespace

MaelinConfig MaelinConfig::Read(ConfigReader& in) {
    return {.enable = in.Bool("enable"),
            .online = in.Bool("online"),
            .serverUrl = ReadUrl(in, "serverUrl"),
            .regionalServerUrl = ReadUrl(in, "regionalServerUrl"),
            .defaultStorePath = in.String("defaultStorePath"),
            .defaultDownloadPath = ReadUrl(in, "defaultDownloadPath"),
            .defaultAdData = in.List("defaultAdData", ReadAd)};
}

}  // namespace Daub
