// The list of promoted videos with their files, and the save file that keeps it between runs.
#pragma once

#include "framework/cross_promotion/maelin_server_answer.h"

namespace Daub {

class MaelinLibrary {
public:
    static constexpr const char* SAVE_FILE_NAME = "maelin.bin";
    static constexpr int SAVE_FILE_VERSION = 2;

    void Load();
    // Each of these four saves.
    void Apply(const MaelinServerAnswer& answer, const std::optional<std::string>& newETag);
    void OnDownloaded(const std::string& adId);
    void OnShown(const MaelinAdData& ad);
    void OnClicked(const MaelinAdData& ad);

    const std::string& ETag() const { return eTag; }
    // Empty until the server has been heard from.
    std::string DownloadPath() const { return hasReceivedConfigFromServer ? downloadPath : ""; }

    // The likeliest one that still lacks its video.
    std::optional<MaelinAdData> GetNextAdForDownload() const;
    // A weighted draw among those that have theirs.
    std::optional<MaelinAdData> GetNextAdForShow() const;
    // Whether there is one to draw, without a draw.
    bool HasAdToShow() const;

    // Relative to the assets and to the data folder.
    static std::string VideoName(const std::string& adId) { return "Maelin/" + adId; }
    // The full path, or nothing.
    static std::optional<std::string> GetAdFileLocation(const std::string& adId);

private:
    void InitFirstTime();
    void Save() const;
    void SetAds(std::vector<MaelinAdData> ads);
    // The list may have been replaced since the ad was picked, and then its game counts.
    MaelinAdData* Find(const MaelinAdData& picked);

    std::vector<MaelinAdData> maelinAdDataList;
    std::string storePath;
    std::string downloadPath;
    std::string eTag;
    bool hasReceivedConfigFromServer = false;
};

}  // namespace Daub
