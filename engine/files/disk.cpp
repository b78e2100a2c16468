/*
 * Wraps POSIX file calls into whole-file operations that finish or throw. Checked turns a negative
 * result into an exception, OpenFile closes its descriptor on each way out, and reading and
 * writing combine the two around the virtual calls. New content goes to a neighbouring temporary
 * file, which is synced and then renamed over the target.
 */
#include "engine/files/disk.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/run_state.h"

namespace Daub {
namespace {

// The process's umask takes its bits away from this: with 022 a new file gets 0644.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr size_t READ_CHUNK_SIZE = 16384;

// Repeats a call that a signal has interrupted. The call must leave errno set when it returns a
// negative number.
template <class Call>
auto Checked(std::string_view verb, const std::string& path, Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        const int error = errno;
        if (error != EINTR)
            throw std::system_error(error, std::generic_category(), "Could not " + std::string(verb) + " " + path);
    }
}

}  // namespace

class Disk::OpenFile {
public:
    OpenFile(Disk& disk, const std::string& path, int flags)
        : disk(disk), descriptor(Checked("open", path, [&] { return disk.Open(path, flags); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // Closing has nothing left to report: what was written has been synced.
    ~OpenFile() { disk.Close(descriptor); }

    int Descriptor() const { return descriptor; }

private:
    Disk& disk;
    int descriptor;
};

// A reference to the pointer itself, so assigning to it puts another disk in place for this run.
std::shared_ptr<Disk>& Disk::Current() {
    return OncePerRun([] { return std::make_shared<Disk>(); });
}

bool Disk::FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool Disk::CreateFolders(const std::string& path) {
    std::error_code error;
    // The return value is also false for a folder that already exists, so the error decides.
    std::filesystem::create_directories(path, error);
    return !error;
}

Bytes Disk::ReadFile(const std::string& path) {
    const OpenFile file(*this, path, O_RDONLY);
    Bytes content;
    std::array<uint8_t, READ_CHUNK_SIZE> chunk{};
    while (const long count = Checked("read", path, [&] { return Read(file.Descriptor(), chunk); })) {
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
    return content;
}

void Disk::WriteAtomically(const std::string& path, std::span<const uint8_t> content) {
    const std::string temporary = path + ".tmp";
    try {
        // Synced before the rename, or a power cut could leave the final name on incomplete
        // content.
        WriteAndSync(temporary, content);
        Checked("replace", path, [&] { return Rename(temporary, path); });
    } catch (const std::system_error&) {
        Unlink(temporary);
        throw;
    }
}

void Disk::WriteAtomically(const std::string& path, std::string_view text) {
    WriteAtomically(path, Bytes(text.begin(), text.end()));
}

void Disk::WriteAndSync(const std::string& path, std::span<const uint8_t> content) {
    const OpenFile file(*this, path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        // A write may take only a part: of 10000 bytes with 4096 taken, 5904 remain for the next
        // turn.
        content = content.subspan(Checked("write", path, [&] { return Write(file.Descriptor(), content); }));
    }
    Checked("sync", path, [&] { return Sync(file.Descriptor()); });
}

void Disk::DeleteFile(const std::string& path) {
    // The -1 leaves errno as it is, so Checked can report any other reason.
    Checked("delete", path, [&] { return Unlink(path) == 0 || errno == ENOENT ? 0 : -1; });
}

int Disk::Open(const std::string& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE);
}

long Disk::Read(int file, std::span<uint8_t> buffer) {
    return read(file, buffer.data(), buffer.size());
}

long Disk::Write(int file, std::span<const uint8_t> data) {
    return write(file, data.data(), data.size());
}

int Disk::Sync(int file) {
    return fsync(file);
}

int Disk::Close(int file) {
    return close(file);
}

int Disk::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str());
}

int Disk::Unlink(const std::string& path) {
    return unlink(path.c_str());
}

}  // namespace Daub
