/*
 * Moves saves from a queue to a background task, with at most one write under way. Save queues the
 * data; LateUpdate collects a finished write and begins the next once the loading queue has run
 * Init. Flush does the same work at once, waiting for each write, and does not depend on Init.
 * BeginNextWrite expects no write under way, which is why its callers finish or test first.
 */
#include "framework/core/save/game_save_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/local_saves.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub::Internal {

void GameSaveManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void GameSaveManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameSaveManager::Init);
}

void GameSaveManager::Save(std::string name, Bytes data) {
    const auto queued = std::find_if(saveQueue.begin(), saveQueue.end(),
                                     [&name](const SaveQueueElement& element) { return element.name == name; });
    if (queued != saveQueue.end()) {
        // The newer data takes the older data's place in the queue. A write under way has already
        // left the queue, so new data for its file waits behind it.
        queued->data = std::move(data);
    } else if (saveQueue.size() < MAX_SAVE_QUEUE_SIZE) {
        saveQueue.push_back({std::move(name), std::move(data)});
    } else {
        Log::Error("The save queue is full; \"{}\" is not saved", name);
    }
    if (quitting || Engine::IsPaused()) Flush();
}

bool GameSaveManager::SaveNow(const std::string& name, const Bytes& data) {
    Save(name, data);
    Flush();
    // Reads the file back, so a failed write that left older, different content answers false.
    return Disk::FileExists(LocalSaves::Path(name)) && LocalSaves::Load(name) == data;
}

void GameSaveManager::LateUpdate() {
    if (currentWrite && currentWrite->task.IsDone()) FinishCurrentWrite();
    if (writerStarted && !currentWrite && !saveQueue.empty()) BeginNextWrite();
}

void GameSaveManager::OnPause(bool paused) {
    if (paused) Flush();
}

void GameSaveManager::OnQuit() {
    // From here on, Save flushes at once.
    quitting = true;
    Flush();
}

void GameSaveManager::Flush() {
    FinishCurrentWrite();
    while (!saveQueue.empty()) {
        BeginNextWrite();
        FinishCurrentWrite();
    }
}

void GameSaveManager::BeginNextWrite() {
    SaveQueueElement element = std::move(saveQueue.front());
    saveQueue.pop_front();

    const auto backupFailure = std::make_shared<std::string>();
    // The cloud may hold a file that this device has yet to write: only a local one has an old self to keep.
    std::string path = LocalSaves::Path(element.name);
    const bool backUp = Disk::FileExists(path);
    auto work = [disk = Disk::Current(), path = std::move(path), data = std::move(element.data), backUp,
                 backupFailure] {
        try {
            // A failed backup is only noted; the new data is written all the same.
            if (backUp) LocalSaves::CreateBackup(*disk, path);
        } catch (const std::exception& failure) {
            *backupFailure = failure.what();
        }
        disk->WriteAtomically(path, data);
    };
    currentWrite = Write{std::move(element.name), backupFailure, BackgroundTask(std::move(work))};
}

void GameSaveManager::FinishCurrentWrite() {
    if (!currentWrite) return;
    const Write write = std::move(*currentWrite);
    currentWrite.reset();
    Log::Guarded([&write] { write.task.Finish(); });
    // Read after Finish, because until then the worker may still fill it in.
    if (!write.backupFailure->empty()) Log::Error("Could not back up \"{}\": {}", write.name, *write.backupFailure);
}

}  // namespace Daub::Internal
