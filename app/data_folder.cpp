/*
 * Works out where a run keeps its data and claims that folder for one process. The constructor
 * makes the folder, opens a lock file in it and takes an exclusive lock, which is held for as long
 * as the file stays open.
 */
#include "app/data_folder.h"

#include <cstring>
#include <filesystem>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/core/startup_error.h"

namespace Daub {

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/daub", dataHome);
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') throw StartupError("there is no home folder; name a data folder with --data-dir");
    return fmt::format("{}/.local/share/daub", home);
}

DataFolder::DataFolder(const std::string& wantedPath)
    : path(std::filesystem::absolute(wantedPath)), lockFile(nullptr, std::fclose) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Mode `a` creates the file if need be; `e` keeps a program that the game starts from
    // inheriting the descriptor, and with it the lock.
    if (!error) lockFile.reset(std::fopen((path + "/.lock").c_str(), "ae"));
    if (!lockFile) {
        throw StartupError(
            fmt::format("cannot use the data folder {}: {}", path, error ? error.message() : std::strerror(errno)));
    }
    // The lock is tried without waiting. Only EWOULDBLOCK means a rival; a file system that cannot
    // lock does not prevent the start.
    if (flock(fileno(lockFile.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format("another copy of the game is using the data folder {}", path));
    }
}

}  // namespace Daub
