/*
 * Turns the body of a server answer into optional fields, where a missing key leaves its field
 * empty. The helpers throw on a wrong shape or type, and Parse turns that into an empty result, so
 * one malformed entry discards the whole answer. Two cases are milder: an ad whose id is not a
 * plain file name is dropped alone, and a download path that is not https counts as not sent.
 */
#include "framework/cross_promotion/maelin_server_answer.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/file_name.h"
#include "engine/http/http_request.h"

namespace Daub {
namespace {

using Json = nlohmann::json;

void Expect(bool condition) {
    if (!condition) throw std::invalid_argument("Unexpected JSON");
}

// A 32-bit integer, as a number or as a text.
int ReadProbability(const Json& value) {
    // A number is turned into text first, so 7 and "7" are read alike.
    const std::string text = value.is_number() ? value.dump() : value.get<std::string>();
    int probability = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), probability);
    // from_chars stops quietly at the first character that does not fit, hence the check of the
    // end: 7.0 leaves ".0" unread and is refused. Overflow and an empty text set the error.
    Expect(error == std::errc() && end == text.data() + text.size());
    return probability;
}

std::vector<MaelinAdData> ReadAds(const Json& list) {
    Expect(list.is_array());
    std::vector<MaelinAdData> ads;
    for (const Json& entry : list) {
        // value() covers a missing key with the default, but throws when the key holds something
        // other than a text.
        MaelinAdData ad{.adId = entry.value("adId", ""),
                        .gameName = entry.value("gName", ""),
                        .gameId = entry.value("gId", ""),
                        .gameStoreSuffix = entry.value("strSuff", "")};
        if (entry.contains("prob")) ad.probability = ReadProbability(entry["prob"]);
        if (IsPlainFileName(ad.adId)) ads.push_back(std::move(ad));
    }
    return ads;
}

// Videos come over https alone.
std::optional<std::string> ReadDownloadPath(const Json& value) {
    std::string path = value.get<std::string>();
    if (IsSecureWebAddress(path)) return path;
    Log::Warning("The cross-promotion server named a download address that is not https, and it is not used");
    return std::nullopt;
}

}  // namespace

std::optional<MaelinServerAnswer> MaelinServerAnswer::Parse(std::string_view body) {
    try {
        const Json json = Json::parse(body);
        Expect(json.is_object());
        MaelinServerAnswer answer;
        if (json.contains("str")) answer.storePath = json["str"].get<std::string>();
        if (json.contains("dl")) answer.downloadPath = ReadDownloadPath(json["dl"]);
        if (json.contains("ads")) answer.ads = ReadAds(json["ads"]);
        return answer;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Daub
