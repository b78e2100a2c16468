// Reads and replaces whole files, from any thread. A failure throws std::system_error. The system calls are virtual
// so that a test can make any one of them fail.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/files/bytes.h"

namespace Daub {

class Disk {
public:
    virtual ~Disk() = default;

    // The run's disk. Ask on the main thread, and hand a worker a copy of the pointer.
    static std::shared_ptr<Disk>& Current();

    // These two do not throw.
    static bool FileExists(const std::string& path);
    static bool CreateFolders(const std::string& path);

    Bytes ReadFile(const std::string& path);
    // Whatever fails, and wherever the power goes, the file holds either its old or its new content.
    void WriteAtomically(const std::string& path, std::span<const uint8_t> content);
    void WriteAtomically(const std::string& path, std::string_view text);
    // A missing file is no failure.
    void DeleteFile(const std::string& path);

protected:
    // As their POSIX namesakes: -1 and errno on failure.
    virtual int Open(const std::string& path, int flags);
    virtual long Read(int file, std::span<uint8_t> buffer);
    virtual long Write(int file, std::span<const uint8_t> data);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);

private:
    class OpenFile;

    void WriteAndSync(const std::string& path, std::span<const uint8_t> content);
};

}  // namespace Daub
