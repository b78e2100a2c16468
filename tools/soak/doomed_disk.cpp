/*
 * Each override works under the mutex, keeps the records `intended` and `replaced` in step with
 * the files, and calls CountStep for work that writes, which ends the process when the steps run
 * out. A file passes through Open, which forgets its old intention, Write, which notes the new
 * one, and Rename, which copies it into `replaced`.
 */
#include "tools/soak/doomed_disk.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace Daub {
namespace {

constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr size_t SMALLEST_PIECE = 6;

}  // namespace

int DoomedDisk::Open(const std::string& path, int flags) {
    const std::lock_guard lock(mutex);
    const int file = Disk::Open(path, flags);
    if (file < 0 || (flags & O_ACCMODE) == O_RDONLY) return file;
    openForWriting[file] = NameOf(path);
    intended.erase(NameOf(path));
    CountStep();
    return file;
}

long DoomedDisk::Write(int file, std::span<const uint8_t> data) {
    const std::lock_guard lock(mutex);
    // The first write to a file offers all of its content.
    intended.try_emplace(openForWriting.at(file), data.begin(), data.end());
    CountStep();
    // 100 bytes are cut to 6 + 50 = 56, so the caller must go on with the remainder; up to 12
    // bytes may go whole.
    size_t piece = std::min(data.size(), SMALLEST_PIECE + data.size() / 2);
    if (plan.room) {
        piece = std::min(piece, *plan.room);
        *plan.room -= piece;
    }
    if (piece > 0) return Disk::Write(file, data.first(piece));
    errno = ENOSPC;
    return -1;
}

int DoomedDisk::Sync(int file) {
    const std::lock_guard lock(mutex);
    CountStep();
    return Disk::Sync(file);
}

int DoomedDisk::Rename(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mutex);
    if (Disk::Rename(from, to) != 0) return -1;
    // Noted before the step is counted, since the disk already holds the new file.
    replaced[NameOf(to)] = intended[NameOf(to)];
    CountStep();
    return 0;
}

int DoomedDisk::Unlink(const std::string& path) {
    const std::lock_guard lock(mutex);
    if (Disk::Unlink(path) != 0) return -1;
    if (!path.ends_with(TEMPORARY_SUFFIX)) replaced.erase(NameOf(path));
    CountStep();
    return 0;
}

std::string DoomedDisk::NameOf(std::string_view path) const {
    if (path.ends_with(TEMPORARY_SUFFIX)) path.remove_suffix(TEMPORARY_SUFFIX.size());
    return std::string(path.substr(plan.dataDir.size() + 1));
}

void DoomedDisk::CountStep() {
    // With 3 steps to live, three pass and the fourth ends here.
    if (plan.stepsToLive-- > 0) return;
    WriteFolder(plan.recordDir + "/old", replaced);
    WriteFolder(plan.recordDir + "/new", intended);
    kill(getpid(), SIGKILL);
}

}  // namespace Daub
