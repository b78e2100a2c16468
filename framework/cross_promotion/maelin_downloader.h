// Asks the cross-promotion server once a run for the current list, and fetches the videos that are missing.
#pragma once

#include "engine/http/http_request.h"
#include "engine/scene/component.h"
#include "framework/cross_promotion/maelin_library.h"

namespace Daub {

class MaelinDownloader final : public Component {
public:
    static constexpr float REFRESH_DATA_INTERVAL = 5;
    static constexpr float DOWNLOAD_ADS_INTERVAL = 7;

    // The library belongs to a component of the same object.
    explicit MaelinDownloader(MaelinLibrary& toFill) : library(toFill) {}

    void Begin();
    bool IsDownloading() const { return downloads.IsRunning(); }

    static std::string GetMaelinUrl();
    static std::string_view GetPlatform();

private:
    Routine RefreshData();
    void OnServerAnswer(const HttpResponse& response);
    Routine DownloadAds();
    Routine Download(std::string adId);

    MaelinLibrary& library;
    RoutineHandle downloads;
    // The next download waits while this is 0 or more.
    float retryCountdown = -1;
};

}  // namespace Daub
