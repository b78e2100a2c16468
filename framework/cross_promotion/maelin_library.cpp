/*
 * Keeps the list of promoted ads, mirrors it to a save file, and picks from it what to download
 * and what to show. Load comes first and either restores the save or seeds the list from the
 * settings. However a list arrives, SetAds works out whether the games are installed and the
 * videos present, as neither is saved. Server answers, downloads, showings and clicks then change
 * the list and write the whole file again.
 */
#include "framework/cross_promotion/maelin_library.h"

#include <map>

#include "engine/files/file_name.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
#include "framework/core/utils/p_file.h"
#include "framework/cross_promotion/maelin_config.h"
#include "framework/services/social/link_config.h"
#include "framework/services/social/os.h"

namespace Daub {
namespace {

// Four empty texts, two numbers and a flag.
constexpr size_t MIN_RECORD_SIZE = 13;

// A probability of 0 or less retires an ad without taking it off the list. The last condition
// keeps the game from promoting itself.
bool IsWanted(const MaelinAdData& ad) {
    return !ad.clicked && ad.showCount != MaelinAdData::MAX_AD_SHOW_COUNT && !ad.installed && ad.probability > 0 &&
           ad.gameId != Config<LinkConfig>().packageId;
}

bool IsAdAvailableToDownload(const MaelinAdData& ad) {
    return IsWanted(ad) && !ad.adFileExisted;
}

bool IsAdAvailableToShow(const MaelinAdData& ad) {
    return IsWanted(ad) && ad.adFileExisted;
}

bool IsAdFileExists(const std::string& adId) {
    return MaelinLibrary::GetAdFileLocation(adId).has_value();
}

// The name is the same on both sides, so GetAdFileLocation finds the copy even if the assets no
// longer hold the video.
void InitStreamingAd(const std::string& adId) {
    const std::string name = MaelinLibrary::VideoName(adId);
    PFile::CopyFromStreamingToPersistent(name, name);
}

}  // namespace

void MaelinLibrary::Load() {
    GameSave save(GameSave::Type::READ);
    if (GameSave::Exists(SAVE_FILE_NAME)) save.Load(SAVE_FILE_NAME);
    // Versions 0 and 1 start over from the settings and are not read with the layout below, which
    // Save writes as version 2.
    if (save.GetVersion() == 0 || save.GetVersion() == 1) return InitFirstTime();

    // The reads follow the order of the writes in Save, field by field. A change to one needs the
    // same change in the other and a new version number.
    storePath = save.ReadString();
    downloadPath = save.ReadString();
    eTag = save.ReadString();
    hasReceivedConfigFromServer = save.ReadBool();
    std::vector<MaelinAdData> ads(save.ReadCount(MIN_RECORD_SIZE));
    for (MaelinAdData& ad : ads) {
        ad.adId = save.ReadString();
        ad.probability = save.ReadInt();
        ad.gameName = save.ReadString();
        ad.gameId = save.ReadString();
        ad.gameStoreSuffix = save.ReadString();
        ad.clicked = save.ReadBool();
        ad.showCount = save.ReadInt();
    }
    // Ids from the file become parts of paths too, so they must pass the same check as those from
    // the settings and the server.
    std::erase_if(ads, [](const MaelinAdData& ad) { return !IsPlainFileName(ad.adId); });
    SetAds(std::move(ads));
}

void MaelinLibrary::InitFirstTime() {
    const auto& config = Config<MaelinConfig>();
    storePath = config.defaultStorePath;
    // DownloadPath() holds this back until a server answer has been applied. It then serves if
    // that answer names no path of its own.
    downloadPath = config.defaultDownloadPath;
    for (const MaelinAdData& ad : config.defaultAdData) InitStreamingAd(ad.adId);
    SetAds(config.defaultAdData);
    Save();
}

void MaelinLibrary::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteString(storePath);
    save.WriteString(downloadPath);
    save.WriteString(eTag);
    save.WriteBool(hasReceivedConfigFromServer);
    save.WriteInt(static_cast<int>(maelinAdDataList.size()));
    for (const MaelinAdData& ad : maelinAdDataList) {
        save.WriteString(ad.adId);
        save.WriteInt(ad.probability);
        save.WriteString(ad.gameName);
        save.WriteString(ad.gameId);
        save.WriteString(ad.gameStoreSuffix);
        save.WriteBool(ad.clicked);
        save.WriteInt(ad.showCount);
    }
    save.Save(SAVE_FILE_NAME);
}

void MaelinLibrary::SetAds(std::vector<MaelinAdData> ads) {
    maelinAdDataList = std::move(ads);
    for (MaelinAdData& ad : maelinAdDataList) {
        // Checked when a list is set, not at each pick, so a game installed later in the run still
        // counts as missing until the next SetAds.
        ad.installed = Utils::OS::IsGameInstalled(ad.gameId);
        ad.adFileExisted = IsAdFileExists(ad.adId);
    }
}

void MaelinLibrary::Apply(const MaelinServerAnswer& answer, const std::optional<std::string>& newETag) {
    eTag = newETag.value_or(eTag);
    storePath = answer.storePath.value_or(storePath);
    downloadPath = answer.downloadPath.value_or(downloadPath);
    if (std::optional<std::vector<MaelinAdData>> ads = answer.ads) {
        // Clicks and showings belong to the game, not to the video. If a game's first old entry
        // was shown 3 times, every new entry of that game starts at 3. The map points into the old
        // list, so that list must stay untouched until SetAds replaces it.
        std::map<std::string_view, const MaelinAdData*> firstOfGame;
        for (const MaelinAdData& ad : maelinAdDataList) firstOfGame.emplace(ad.gameId, &ad);
        for (MaelinAdData& ad : *ads) {
            const auto earlier = firstOfGame.find(ad.gameId);
            if (earlier == firstOfGame.end()) continue;
            ad.clicked = earlier->second->clicked;
            ad.showCount = earlier->second->showCount;
        }
        SetAds(std::move(*ads));
    }
    hasReceivedConfigFromServer = true;
    Save();
}

void MaelinLibrary::OnDownloaded(const std::string& adId) {
    // Marks all entries that share the video and leaves earlier marks alone. If the list was
    // replaced meanwhile and the id is gone, nothing is marked.
    for (MaelinAdData& ad : maelinAdDataList) ad.adFileExisted = ad.adFileExisted || ad.adId == adId;
    Save();
}

void MaelinLibrary::OnShown(const MaelinAdData& ad) {
    MaelinAdData* listed = Find(ad);
    // IsWanted tests for equality with the maximum, so a count that went past it would make the ad
    // wanted again.
    if (listed && listed->showCount < MaelinAdData::MAX_AD_SHOW_COUNT) ++listed->showCount;
    Save();
}

void MaelinLibrary::OnClicked(const MaelinAdData& ad) {
    if (MaelinAdData* listed = Find(ad)) listed->clicked = true;
    Save();
}

// An exact match of game and video wins, otherwise the first entry of the game. With (g, a) and
// (g, b) listed, picking (g, b) finds the second and picking (g, c) the first. Null means that the
// game is no longer listed.
MaelinAdData* MaelinLibrary::Find(const MaelinAdData& picked) {
    MaelinAdData* firstOfGame = nullptr;
    for (MaelinAdData& ad : maelinAdDataList) {
        if (ad.gameId != picked.gameId) continue;
        if (ad.adId == picked.adId) return &ad;
        if (!firstOfGame) firstOfGame = &ad;
    }
    return firstOfGame;
}

std::optional<MaelinAdData> MaelinLibrary::GetNextAdForDownload() const {
    const MaelinAdData* best = nullptr;
    for (const MaelinAdData& ad : maelinAdDataList) {
        // On a tie the earlier ad stays: of 5, 9 and 9 the first 9 is taken.
        if (IsAdAvailableToDownload(ad) && (!best || ad.probability > best->probability)) best = &ad;
    }
    return best ? std::optional(*best) : std::nullopt;
}

bool MaelinLibrary::HasAdToShow() const {
    return std::ranges::any_of(maelinAdDataList, IsAdAvailableToShow);
}

std::optional<MaelinAdData> MaelinLibrary::GetNextAdForShow() const {
    // Without this, all weights could be zero and there would be nothing to draw.
    if (!HasAdToShow()) return std::nullopt;
    // As floats, whose sum no server can make overflow.
    std::vector<float> weights;
    for (const MaelinAdData& ad : maelinAdDataList) {
        // Ads that cannot be shown get a zero instead of being left out, so that an index into the
        // weights is also an index into the list. Weights of 30, 0 and 10 give the first ad three
        // draws in four.
        weights.push_back(IsAdAvailableToShow(ad) ? static_cast<float>(ad.probability) : 0);
    }
    return maelinAdDataList.at(PRandom::Index(weights));
}

std::optional<std::string> MaelinLibrary::GetAdFileLocation(const std::string& adId) {
    const std::string name = VideoName(adId);
    // The assets come first, so a video shipped with the game is preferred to one of the same name
    // in the data folder.
    if (PFile::StreamingAssetExists(name)) return PFile::GetStreamingDataPath(name);
    if (PFile::PersistentDataExists(name)) return PFile::GetPersistentDataPath(name);
    return std::nullopt;
}

}  // namespace Daub
