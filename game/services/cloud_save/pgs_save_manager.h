// Mirrors the save files into one saved game of the games service. After each sign-in it loads that bundle and lets
// the side with the higher level win. Until then, and after a failed load or a sign-out, only the local files serve
// and nothing is committed.
#pragma once

#include "framework/core/save/cloud_save_manager_base.h"
#include "game/services/cloud_save/monolith.h"
#include "platform/games_service.h"

namespace Daub {

class PGSSaveManager final : public CloudSaveManagerBase {
public:
    static PGSSaveManager& Current() { return dynamic_cast<PGSSaveManager&>(*instance); }

    bool IsCloudSaveAvailable() override { return cloudSaveAvailable; }
    void LoadAll(bool networkOnly) override;
    bool Exists(const std::string& fileName) override { return Newest(fileName); }
    void Delete(const std::string& fileName) override;
    Bytes GetSaveData(const std::string& fileName) override {
        const Bytes* data = Newest(fileName);
        return data ? *data : Bytes();
    }
    void Save(const std::string& fileName, Bytes data) override { saveQueue.Put(fileName, std::move(data)); }
    Routine InitialWait() override;

    // Whatever the outcome.
    bool IsLoadAllOver() const { return loadAllOver; }
    bool IsCloudSaveWorthLoading() const;
    // Judges a bundle that was loaded while the game runs, and restarts the level when it wins.
    Routine ResetWithCloudSaveInternal();
    void DisableCloudSaveSave();

private:
    void Start() override;

    Routine LoadBundle(bool networkOnly);
    Routine ReadBundle(SavedGames::DataSource source);
    Routine ContinueInitialWait();
    Routine UpdateSaveQueue();
    Routine CommitBundle(Bytes bundle);
    // Sends a request and waits until its answer is in `lastAnswer`.
    Routine Ask(std::function<void(SavedGames&, SavedGames::Callback)> request);
    Routine Open(SavedGames::DataSource source);
    // Fills an absent table, unless the read fails or the bundle is damaged.
    Routine Read(SavedGames::Metadata opened, std::optional<SaveTable>* table);

    // Answers whether the cloud copy has won, after which the owners have to reload their files.
    bool Decide();
    void WipeCloudSave() { saves = SaveTable(); }
    void EnableCloudSaveSave();
    void AddMissingLocalFiles();
    // A file saved since the last commit began is read as it was saved, not as the table still holds it.
    const Bytes* Newest(const std::string& fileName) const;

    // Absent until a load has succeeded.
    std::optional<SaveTable> saves;
    SaveTable saveQueue;
    std::optional<SavedGames::Answer> lastAnswer;
    // Of the cloud copy as this device last loaded or committed it. Every commit raises it.
    int64_t judgedPlayedSeconds = 0;
    bool loadAllOver = false;
    bool committing = false;
    // The bundle has been judged: it serves the reads, and saves are committed.
    bool cloudSaveAvailable = false;
    bool gameSceneStarted = false;
};

}  // namespace Daub
