// Puts saves on the disk in the background, one file at a time and in the order in which they were first queued.
// While the app is paused or quitting there may be no next frame, so it then writes at once.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/files/background_task.h"
#include "engine/files/bytes.h"
#include "engine/scene/component.h"

namespace Daub::Internal {

class GameSaveManager final : public Component {
public:
    static constexpr size_t MAX_SAVE_QUEUE_SIZE = 50;
    static inline Ref<GameSaveManager> instance;

    // Replaces what is queued for that file, if anything is.
    void Save(std::string name, Bytes data);

    // Waits for the disk, and answers whether the file is there as it was given.
    [[nodiscard]] bool SaveNow(const std::string& name, const Bytes& data);

    // Both block: until everything queued is on the disk, or only the file that is being written.
    void Flush();
    void FinishCurrentWrite();

private:
    struct SaveQueueElement {
        std::string name;
        Bytes data;
    };
    struct Write {
        std::string name;
        // Filled in by the worker.
        std::shared_ptr<std::string> backupFailure;
        BackgroundTask task;
    };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void Init() { writerStarted = true; }

    void BeginNextWrite();

    std::deque<SaveQueueElement> saveQueue;
    std::optional<Write> currentWrite;
    bool writerStarted = false;
    bool quitting = false;
};

}  // namespace Daub::Internal
