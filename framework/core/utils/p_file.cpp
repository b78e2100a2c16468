/*
 * Resolves relative paths against the persistent or the streaming folder and reads, writes, copies
 * or deletes the files there. Every path goes through Inside before it reaches the disk.
 */
#include "framework/core/utils/p_file.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/files/disk.h"

namespace Daub::PFile {
namespace {

// Some file names come from a server.
std::string Inside(const std::string& path) {
    // The added slashes make ".." match as a whole segment only: ".." and "a/../b" are refused,
    // while "a..b" passes. A zero byte is refused because C file functions would end the path
    // there.
    if (("/" + path + "/").find("/../") != std::string::npos || path.find('\0') != std::string::npos) {
        throw std::invalid_argument("The path \"" + path + "\" leads out of its folder");
    }
    // Leading slashes are dropped, so "//a/b" becomes "a/b". The minimum keeps substr in range
    // when nothing else is left.
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

}  // namespace

std::string GetPersistentDataPath(const std::string& persistentPath) {
    return Engine::Options().dataDir + "/" + Inside(persistentPath);
}

bool PersistentDataExists(const std::string& persistentPath) {
    const std::string path = GetPersistentDataPath(persistentPath);
    Disk::CreateFolders(path.substr(0, path.rfind('/')));
    return Disk::FileExists(path);
}

void WritePersistentData(const std::string& persistentPath, const std::optional<Bytes>& data) {
    if (data) Disk::Current()->WriteAtomically(GetPersistentDataPath(persistentPath), *data);
}

void DeletePersistentData(const std::string& persistentPath) {
    Disk::Current()->DeleteFile(GetPersistentDataPath(persistentPath));
}

std::string GetStreamingDataPath(const std::string& path) {
    return Assets::Path(Inside(path));
}

bool StreamingAssetExists(const std::string& path) {
    return ReadStreamingAsset(path).has_value();
}

std::optional<Bytes> ReadStreamingAsset(const std::string& path) {
    try {
        return Disk::Current()->ReadFile(GetStreamingDataPath(path));
    } catch (const std::system_error&) {
        // A failed read counts as a missing asset, but the std::invalid_argument for a bad path
        // still reaches the caller.
        return std::nullopt;
    }
}

void CopyFromStreamingToPersistent(const std::string& streamingPath, const std::string& persistentPath) {
    // The existence check must come first, as it creates the folders the write needs. When the
    // asset is missing, nothing is written.
    if (!PersistentDataExists(persistentPath)) WritePersistentData(persistentPath, ReadStreamingAsset(streamingPath));
}

}  // namespace Daub::PFile
