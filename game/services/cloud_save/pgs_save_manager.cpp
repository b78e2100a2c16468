/*
 * Runs the cloud side of saving as a set of coroutines around two tables: `saves`, the bundle as
 * loaded and since updated, and `saveQueue`, the files saved since the last commit began. LoadAll
 * fills the first, Decide judges it once and sets `cloudSaveAvailable`, and from then on
 * UpdateSaveQueue folds the queue into the table and commits the whole. Requests go through Ask
 * and share the single slot `lastAnswer`, so a load and a commit must not overlap; `committing`
 * and `cloudSaveAvailable` keep them apart.
 */
#include "game/services/cloud_save/pgs_save_manager.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/binary_reader.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/local_saves.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/progression/level_manager.h"
#include "game/services/cloud_save/pgs_manager.h"
#include "platform/services.h"

namespace Daub {
namespace {

constexpr float INITIAL_WAIT_SECONDS = 5;
constexpr double LATE_LOAD_POLL_SECONDS = 0.1;
constexpr float RESET_TIME_SCALE = 0.0001F;
constexpr int64_t PLAYED_SECONDS_PER_COMMIT = 60;

// Compares the second integer of the level file with the local level number; the first is read
// only to step over it. A missing file, or one under eight bytes, counts as not ahead, and so does
// a tie: with 12 here, 12 in the table answers false and 13 true.
bool IsAheadOfThisDevice(const SaveTable& table) {
    const Bytes* progress = table.Find(LevelManager::SAVE_FILE_NAME);
    if (!progress || progress->size() < 2 * sizeof(int32_t)) return false;
    BinaryReader in(*progress);
    in.ReadInt();
    return LevelManager::instance->commonLevelNumber < in.ReadInt();
}

bool WriteLocally(const std::string& fileName, const Bytes& data) {
    return Internal::GameSaveManager::instance->SaveNow(fileName, data);
}

// The level goes last, and only after all others. Until then the cloud stays ahead, and the next start adopts it again.
bool WriteLocally(const SaveTable& table) {
    for (const auto& [fileName, data] : table.Entries()) {
        if (!data.empty() && fileName != LevelManager::SAVE_FILE_NAME && !WriteLocally(fileName, data)) return false;
    }
    // Find cannot come back null here, because Decide writes a table only after
    // IsAheadOfThisDevice has found this entry in it.
    return WriteLocally(LevelManager::SAVE_FILE_NAME, *table.Find(LevelManager::SAVE_FILE_NAME));
}

}  // namespace

void PGSSaveManager::Start() {
    StartRoutine(UpdateSaveQueue());
    EventManager::AddListener<Events::Core::Init>(this, [this] { gameSceneStarted = true; });
}

void PGSSaveManager::LoadAll(bool networkOnly) {
    DisableCloudSaveSave();
    loadAllOver = false;
    StartRoutine(LoadBundle(networkOnly));
}

// The queue is asked first because it holds the later version. The pointer leads into one of the
// tables, so use it before they change.
const Bytes* PGSSaveManager::Newest(const std::string& fileName) const {
    if (!saves) return nullptr;
    const Bytes* queued = saveQueue.Find(fileName);
    return queued ? queued : saves->Find(fileName);
}

void PGSSaveManager::Delete(const std::string& fileName) {
    saveQueue.Remove(fileName);
    if (saves) saves->Remove(fileName);
}

void PGSSaveManager::DisableCloudSaveSave() {
    cloudSaveAvailable = false;
    saves.reset();
    saveQueue = {};
}

Routine PGSSaveManager::LoadBundle(bool networkOnly) {
    // A commit still under way would overwrite `lastAnswer` and `judgedPlayedSeconds` under this
    // load. No new one can begin, since LoadAll has cleared `cloudSaveAvailable`.
    co_await WaitUntil([this] { return PGSManager::instance->IsSignInOver() && !committing; });
    if (PGSManager::instance->WasSignInSuccessful()) {
        co_await WaitUntil(PGSManager::IsSignedIn);
        co_await ReadBundle(networkOnly ? SavedGames::DataSource::NETWORK_ONLY
                                        : SavedGames::DataSource::CACHE_OR_NETWORK);
    }
    loadAllOver = true;
}

Routine PGSSaveManager::ReadBundle(SavedGames::DataSource source) {
    if (!Service<GamesService>().GetSavedGames()) {
        Log::Error("The saved-games client is missing");
        co_return;
    }
    co_await Open(source);
    if (!lastAnswer->failure.empty()) {
        Log::Error("Could not find or open \"{}\"", MONOLITH_SAVE_FILE);
        co_return;
    }
    judgedPlayedSeconds = lastAnswer->metadata.playedSeconds;
    co_await Read(lastAnswer->metadata, &saves);
}

Routine PGSSaveManager::Read(SavedGames::Metadata opened, std::optional<SaveTable>* table) {
    co_await Ask([&opened](SavedGames& client, SavedGames::Callback done) { client.Read(opened, std::move(done)); });
    if (lastAnswer->failure.empty()) {
        *table = UnpackMonolith(std::move(lastAnswer->data));
    } else {
        Log::Error("Failed to load file with message: {}", lastAnswer->failure);
    }
    if (!*table) Log::Error("Could not load \"{}\"", MONOLITH_SAVE_FILE);
}

Routine PGSSaveManager::InitialWait() {
    if (PGSManager::IsSignedIn()) {
        const float deadline = GameTime::TimeSinceStart() + INITIAL_WAIT_SECONDS;
        // The start is held up for five seconds at most. A load that takes longer is left to
        // ContinueInitialWait, which applies it once the game scene runs.
        co_await WaitUntil([this, deadline] { return loadAllOver || GameTime::TimeSinceStart() >= deadline; });
    }
    if (!loadAllOver) {
        StartRoutine(ContinueInitialWait());
    } else if (Decide()) {
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    }
}

Routine PGSSaveManager::ContinueInitialWait() {
    co_await WaitUntil([this] { return gameSceneStarted; });
    while (!loadAllOver) co_await WaitRealtime(LATE_LOAD_POLL_SECONDS);
    PGSManager::instance->ResetGameWithNewCloudSaves();
}

Routine PGSSaveManager::ResetWithCloudSaveInternal() {
    if (!Decide()) co_return;
    Time::SetScale(RESET_TIME_SCALE);
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    co_await NextFrame();
    Time::SetScale(1);
    SceneTransitionManager::instance->RestartGameScene();
}

bool PGSSaveManager::IsCloudSaveWorthLoading() const {
    return saves && IsAheadOfThisDevice(*saves);
}

// Judges a loaded bundle once; without one, or after the verdict, it answers false and changes
// nothing. If this device wins, the table is emptied, so AddMissingLocalFiles queues every local
// file it can load and the next commit replaces the bundle. If the cloud wins, its files are
// written here first, and a failed write drops the table, so that nothing is committed over the
// cloud copy.
bool PGSSaveManager::Decide() {
    if (!saves || cloudSaveAvailable) return false;
    Internal::GameSaveManager::instance->Flush();
    const bool cloudWins = IsCloudSaveWorthLoading();
    if (!cloudWins) {
        WipeCloudSave();
    } else if (!WriteLocally(*saves)) {
        Log::Error("Could not store the files of \"{}\" on this device", MONOLITH_SAVE_FILE);
        DisableCloudSaveSave();
        return false;
    }
    EnableCloudSaveSave();
    return cloudWins;
}

void PGSSaveManager::EnableCloudSaveSave() {
    AddMissingLocalFiles();
    cloudSaveAvailable = true;
}

void PGSSaveManager::AddMissingLocalFiles() {
    for (const std::string& fileName : LocalSaves::Names()) {
        if (saves->Find(fileName)) continue;
        if (const std::optional<Bytes> data = LocalSaves::Load(fileName)) {
            saves->Put(fileName, *data);
            // Being in the queue as well is what wakes UpdateSaveQueue; an entry in `saves` alone
            // would wait for some later save.
            saveQueue.Put(fileName, *data);
        }
    }
}

Routine PGSSaveManager::UpdateSaveQueue() {
    while (true) {
        co_await WaitUntil([this] { return cloudSaveAvailable && !saveQueue.Entries().empty(); });
        for (const auto& [fileName, data] : saveQueue.Entries()) saves->Put(fileName, data);
        // Emptied before the commit, so that files saved while it runs gather for the next round.
        // A failed commit is not repeated by itself, but its files stay in `saves` and travel with
        // the next one.
        saveQueue = {};
        committing = true;
        co_await CommitBundle(PackMonolith(*saves));
        committing = false;
    }
}

Routine PGSSaveManager::CommitBundle(Bytes bundle) {
    co_await Open(SavedGames::DataSource::CACHE_OR_NETWORK);
    if (!lastAnswer->failure.empty()) {
        Log::Error("Could not open \"{}\" for saving", MONOLITH_SAVE_FILE);
        co_return;
    }
    SavedGames::Metadata changed = lastAnswer->metadata;
    // Each commit from here adds 60 to the played seconds, which makes them serve as a version
    // mark. If this device last saw 600 and now opens 660, someone else has committed, and their
    // bundle is read before it may be replaced. One that is unreadable or ahead is left alone, and
    // `judgedPlayedSeconds` keeps its old value, so the next commit checks again.
    if (cloudSaveAvailable && changed.playedSeconds != judgedPlayedSeconds) {
        // Another device has committed. If it is ahead, its bundle stays for the next start to adopt.
        std::optional<SaveTable> theirs;
        co_await Read(changed, &theirs);
        if (!theirs || IsAheadOfThisDevice(*theirs)) co_return;
    }
    // The player may have signed out meanwhile.
    if (!cloudSaveAvailable) co_return;

    changed.playedSeconds += PLAYED_SECONDS_PER_COMMIT;
    changed.description = "Saved at " + WallClock::Format(WallClock::LocalNow());
    co_await Ask([&](SavedGames& client, SavedGames::Callback done) {
        client.Commit(changed, std::move(bundle), std::move(done));
    });
    if (lastAnswer->failure.empty()) {
        judgedPlayedSeconds = changed.playedSeconds;
    } else {
        Log::Error("\"{}\" save failed: {}", MONOLITH_SAVE_FILE, lastAnswer->failure);
        Log::Error("Could not save \"{}\"", MONOLITH_SAVE_FILE);
    }
}

Routine PGSSaveManager::Open(SavedGames::DataSource source) {
    co_await Ask([source](SavedGames& client, SavedGames::Callback done) {
        client.Open(MONOLITH_SAVE_FILE, source, std::move(done));
    });
    if (!lastAnswer->failure.empty()) Log::Error("Failed to open \"{}\":{}", MONOLITH_SAVE_FILE, lastAnswer->failure);
}

// Empties the slot before sending, or the wait below would end at once on the previous answer. The
// callback tests `self` because the answer can arrive after this component is gone.
Routine PGSSaveManager::Ask(std::function<void(SavedGames&, SavedGames::Callback)> request) {
    lastAnswer.reset();
    request(*Service<GamesService>().GetSavedGames(), [self = Ref(this)](const SavedGames::Answer& answer) {
        if (self) self->lastAnswer = answer;
    });
    co_await WaitUntil([this] { return lastAnswer.has_value(); });
}

}  // namespace Daub
