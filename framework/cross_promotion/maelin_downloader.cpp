/*
 * Runs two routines over one library: the first asks the server for the current list, the second
 * fetches missing videos one at a time. They meet in retryCountdown, which an answer from the
 * server or a finished download sets below zero to end the wait before the next video. Begin
 * expects the library to be loaded, since the saved tag goes into the request and the saved list
 * decides what to fetch.
 */
#include "framework/cross_promotion/maelin_downloader.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/files/disk.h"
#include "framework/core/startup/app.h"
#include "framework/core/time/game_time.h"
#include "framework/core/utils/p_file.h"
#include "framework/cross_promotion/maelin_config.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/social/link_config.h"

namespace Daub {
namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_NOT_MODIFIED = 304;
constexpr double VIDEO_TIMEOUT_SECONDS = 180;
// 32 * 1,048,576 = 33,554,432 bytes.
constexpr size_t MAX_VIDEO_SIZE = 32 << 20;
constexpr size_t MAX_REPORTED_BODY = 1024;

bool IsOk(const HttpResponse& response) {
    return response.result == HttpResponse::Result::SUCCESS && response.status == STATUS_OK;
}

void Report(std::string_view step, const HttpResponse& response, std::string_view error) {
    Analytics::OnError(
        fmt::format("{}\n{} \n {}\n{}", step, response.status, response.body.substr(0, MAX_REPORTED_BODY), error));
}

}  // namespace

void MaelinDownloader::Begin() {
    // An empty id gives the bare folder, "Maelin/", into which the videos are written later.
    Disk::CreateFolders(PFile::GetPersistentDataPath(MaelinLibrary::VideoName("")));
    if (GetMaelinUrl().empty()) return;
    StartRoutine(RefreshData());
    downloads = StartRoutine(DownloadAds());
}

std::string MaelinDownloader::GetMaelinUrl() {
    const App::Store store = App::GetTargetStore();
    const auto& config = Config<MaelinConfig>();
    // There is no fallback between the two: a Myket build with an empty regional address makes no
    // request, even if serverUrl is set.
    return store == App::Store::CAFE_BAZAAR || store == App::Store::MYKET ? config.regionalServerUrl : config.serverUrl;
}

std::string_view MaelinDownloader::GetPlatform() {
    switch (App::GetTargetStore()) {
        case App::Store::APP_STORE: return "AppStore";
        case App::Store::GOOGLE_PLAY: return "GooglePlay";
        case App::Store::CAFE_BAZAAR: return "CafeBazaar";
        case App::Store::MYKET: return "Myket";
        case App::Store::UNDEFINED: break;
    }
    return "Undefined";
}

Routine MaelinDownloader::RefreshData() {
    const std::string url = fmt::format("{}?app={}&ver={}&plt={}", GetMaelinUrl(), Config<LinkConfig>().packageId,
                                        Engine::Version(), GetPlatform());
    HttpOptions options{.secureOnly = true};
    // With the saved tag the server can answer 304, and the list then stays as it is.
    if (!library.ETag().empty()) options.headers["If-None-Match"] = library.ETag();
    while (true) {
        const HttpRequest request(url, options);
        co_await request.Done();
        // A failed connection is tried again after 5 seconds. Any other result, an error included,
        // ends the routine for this run.
        if (request.Response().result != HttpResponse::Result::CONNECTION_ERROR) {
            OnServerAnswer(request.Response());
            co_return;
        }
        co_await WaitSeconds(REFRESH_DATA_INTERVAL);
    }
}

void MaelinDownloader::OnServerAnswer(const HttpResponse& response) {
    // The server can be reached, so a download that waits after a failure may go on at the next
    // frame, even when the answer is 304 or an error.
    retryCountdown = -1;
    if (response.status == STATUS_NOT_MODIFIED) return;
    if (!IsOk(response)) return Report("RefreshData", response, response.error);
    const std::optional<MaelinServerAnswer> answer = MaelinServerAnswer::Parse(response.body);
    if (!answer) return Report("RefreshData", response, "The answer is not the expected JSON");

    const auto eTag = response.headers.find("etag");
    library.Apply(*answer, eTag == response.headers.end() ? std::nullopt : std::optional(eTag->second));
    // A running routine sees the new list on its next turn. One that ended, for want of a missing
    // video or of a usable path, must be started again.
    if (!IsDownloading()) downloads = StartRoutine(DownloadAds());
}

Routine MaelinDownloader::DownloadAds() {
    // A save from before may hold a plain http address.
    while (IsSecureWebAddress(library.DownloadPath())) {
        // Asked afresh on each turn, because the list may have been replaced during the last
        // download or wait.
        const std::optional<MaelinAdData> ad = library.GetNextAdForDownload();
        if (!ad) co_return;
        // Unless the download goes well, or the server is heard from meanwhile.
        retryCountdown = DOWNLOAD_ADS_INTERVAL;
        co_await Download(ad->adId);
        // The body runs at least once. After a success the countdown is already below zero and a
        // single frame passes; after a failure the 7 seconds run down in unscaled time.
        do {
            retryCountdown -= GameTime::UnscaledDeltaTime();
            co_await NextFrame();
        } while (retryCountdown >= 0);
    }
}

// The id is taken by value so that the routine owns it across its waits.
Routine MaelinDownloader::Download(std::string adId) {
    // The id follows the path directly, so the path must bring its own separator.
    const HttpRequest request(
        library.DownloadPath() + adId,
        {.timeoutSeconds = VIDEO_TIMEOUT_SECONDS, .maxBodySize = MAX_VIDEO_SIZE, .secureOnly = true});
    co_await request.Done();
    const HttpResponse& response = request.Response();
    if (!IsOk(response)) {
        if (response.result != HttpResponse::Result::CONNECTION_ERROR) Report("DownloadAds", response, response.error);
        co_return;
    }

    // The task works on its own copies of the path and the video, and the disk is looked up before
    // it starts, so it does not touch this component.
    const BackgroundTask write([disk = Disk::Current(),
                                path = PFile::GetPersistentDataPath(MaelinLibrary::VideoName(adId)),
                                video = response.body] { disk->WriteAtomically(path, video); });
    co_await write.Done();
    try {
        write.Finish();
        // Reached after the write has finished, so an ad whose write failed stays due for another
        // attempt.
        library.OnDownloaded(adId);
        retryCountdown = -1;
    } catch (const std::exception& failure) {
        // A fresh response with the status alone keeps the video's bytes out of the report.
        Report("DownloadAds", {.status = response.status}, failure.what());
    }
}

}  // namespace Daub
