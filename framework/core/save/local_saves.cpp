/*
 * Finds, reads and mends the save files on this device. An empty file counts as damaged: Load then
 * turns to Recover, which brings back the copy that CreateBackup made before an earlier overwrite.
 * When neither copy can be used, Load logs the failure and returns nothing.
 */
#include "framework/core/save/local_saves.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace Daub::LocalSaves {
namespace {

std::string BackupPath(const std::string& path) {
    // The backup of "a.bin" is "a.bin1", whose extension keeps it out of Names().
    return path + "1";
}

void DeleteCorrupt(Disk& disk, std::string_view name) {
    try {
        disk.DeleteFile(Path(name));
    } catch (const std::exception& failure) {
        Log::Error("Could not close and delete corrupt save \"{}\": {}", name, failure.what());
    }
}

std::optional<Bytes> Recover(Disk& disk, std::string_view name) {
    const std::string backupPath = BackupPath(Path(name));
    if (!Disk::FileExists(backupPath)) {
        // With nothing to restore, the empty file is removed; once it is gone, the name counts as
        // nonexistent.
        DeleteCorrupt(disk, name);
        Log::Error("File \"{}\" is 0 bytes and no backup is available", name);
        return std::nullopt;
    }
    // An exception here passes to Load, which logs it, and both files stay.
    Bytes backup = disk.ReadFile(backupPath);
    if (backup.empty()) {
        DeleteCorrupt(disk, name);
        Log::Error("Backup for file \"{}\" is 0 bytes", name);
        return std::nullopt;
    }
    // The empty file stays until it is replaced: without any file, the next start would see a new player.
    Log::Guarded([&] { disk.WriteAtomically(Path(name), backup); });
    Log::Error("File \"{}\" was 0 bytes but a backup was used successfully", name);
    return backup;
}

}  // namespace

std::string Folder() {
    return Engine::Options().dataDir + "/Saves";
}

std::string Path(std::string_view name) {
    return fmt::format("{}/{}", Folder(), name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(Folder(), noFolder)) {
        if (file.path().extension() == ".bin") names.push_back(file.path().filename());
    }
    // The directory yields its files in no set order.
    std::ranges::sort(names);
    return names;
}

std::optional<Bytes> Load(std::string_view name) {
    Disk& disk = *Disk::Current();
    try {
        Bytes content = disk.ReadFile(Path(name));
        return content.empty() ? Recover(disk, name) : std::move(content);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return std::nullopt;
    }
}

void CreateBackup(Disk& disk, const std::string& path) {
    // An empty file is a damaged one, and the backup is then all that is left.
    const Bytes content = disk.ReadFile(path);
    if (!content.empty()) disk.WriteAtomically(BackupPath(path), content);
}

}  // namespace Daub::LocalSaves
