// The real disk, written in small pieces, until at a chosen step of the writing the process is sent SIGKILL. Just
// before that it records what each file may rightly hold: in `old` as it was last replaced, in `new` as it was meant
// to become.
#pragma once

#include <mutex>
#include <optional>

#include "engine/files/disk.h"
#include "tools/soak/folder_image.h"

namespace Daub {

class DoomedDisk final : public Disk {
public:
    struct Plan {
        std::string dataDir;
        std::string recordDir;
        size_t stepsToLive = 0;
        // Makes it act full after that many bytes.
        std::optional<size_t> room;
    };

    explicit DoomedDisk(Plan doom) : plan(std::move(doom)), replaced(ReadFolder(plan.dataDir)) {}

private:
    int Open(const std::string& path, int flags) override;
    long Write(int file, std::span<const uint8_t> data) override;
    int Sync(int file) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;

    std::string NameOf(std::string_view path) const;
    void CountStep();

    Plan plan;
    // Held through each call, so that the record is true for every thread.
    std::mutex mutex;
    FolderImage replaced;
    FolderImage intended;
    std::map<int, std::string> openForWriting;
};

}  // namespace Daub
