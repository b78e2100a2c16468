/*
 * Carries a save between the owner's fields and the places where it is kept. A WRITE save gathers
 * its fields in memory behind the version, and Save hands the whole buffer to the cloud, if
 * available, and to the GameSaveManager, whose instance must exist. A READ save fills its reader
 * in Load and then yields the fields in turn; the file does not name them, so they must be read in
 * the order in which they were written. While the reader is empty, reads give their fallbacks.
 */
#include "framework/core/save/game_save.h"

#include "engine/core/log.h"
#include "engine/files/disk.h"
#include "framework/core/save/cloud_save_manager_base.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/local_saves.h"

namespace Daub {
namespace {

// Asked again for each operation, since availability can change; null sends the caller to the
// local files.
CloudSaveManagerBase* AvailableCloud() {
    CloudSaveManagerBase* cloud = CloudSaveManagerBase::instance.Get();
    return cloud && cloud->IsCloudSaveAvailable() ? cloud : nullptr;
}

// A load may mend the file and a deletion removes it; neither must cross the writer's path.
void AwaitWriter() {
    if (Internal::GameSaveManager::instance) Internal::GameSaveManager::instance->FinishCurrentWrite();
}

}  // namespace

GameSave::GameSave(Type saveType, int saveVersion) : type(saveType) {
    if (type == Type::WRITE) {
        if (saveVersion < 0) Log::Error("You should provide a valid version number for a WRITE game save file");
        version = saveVersion;
        writer.WriteInt(version);
    } else if (saveVersion >= 0) {
        Log::Error("You should not provide a version number for a READ game save file");
    }
    Disk::CreateFolders(LocalSaves::Folder());
}

bool GameSave::Exists(std::string_view name) {
    CloudSaveManagerBase* cloud = AvailableCloud();
    return cloud ? cloud->Exists(std::string(name)) : Disk::FileExists(LocalSaves::Path(name));
}

void GameSave::Delete(std::string_view name) {
    if (!Exists(name)) return;
    if (CloudSaveManagerBase* cloud = AvailableCloud()) {
        cloud->Delete(std::string(name));
        return;
    }
    AwaitWriter();
    Log::Guarded([name] { Disk::Current()->DeleteFile(LocalSaves::Path(name)); });
}

void GameSave::Load(std::string_view name) {
    if (type == Type::WRITE) {
        Log::Warning("Load() called on WRITE game save.");
        return;
    }
    if (!Exists(name)) {
        Log::Warning("Attempted to load nonexistent save file \"{}\".", name);
        return;
    }
    if (CloudSaveManagerBase* cloud = AvailableCloud()) {
        reader.emplace(cloud->GetSaveData(std::string(name)));
    } else {
        AwaitWriter();
        if (std::optional<Bytes> content = LocalSaves::Load(name)) reader.emplace(std::move(*content));
    }
    // Consumes the version at the front, so that the owner's first read meets the owner's first
    // field.
    version = ReadInt();
}

// A failed read leaves the reader at its end, so the fields after it fall back as well and none is
// read from the middle of another.
template <class T>
T GameSave::Read(T (BinaryReader::*read)(), T fallback) {
    if (!reader) return fallback;
    try {
        return (*reader.*read)();
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
        return fallback;
    }
}

int GameSave::ReadInt(int fallback) {
    return Read(&BinaryReader::ReadInt, fallback);
}

int64_t GameSave::ReadLong(int64_t fallback) {
    return Read(&BinaryReader::ReadLong, fallback);
}

bool GameSave::ReadBool(bool fallback) {
    return Read(&BinaryReader::ReadBool, fallback);
}

std::string GameSave::ReadString(std::string fallback) {
    return Read(&BinaryReader::ReadString, std::move(fallback));
}

std::optional<Ticks> GameSave::ReadTime() {
    // A missing time reads as 0 and passes the check.
    const Ticks time = ReadLong();
    if (time >= 0 && time <= MAX_TICKS) return time;
    Log::Error("A save file holds a time outside the calendar");
    return std::nullopt;
}

int GameSave::ReadCount(size_t minRecordSize) {
    if (!reader) return 0;
    const int count = ReadInt();
    // With 40 bytes left and records of at least 8, there is room for 5: a count of 5 passes, 900
    // becomes 5 and -1 becomes 0. The inner max prevents a division by zero.
    const size_t room = reader->Remaining() / std::max<size_t>(minRecordSize, 1);
    if (count >= 0 && static_cast<size_t>(count) <= room) return count;
    Log::Error("A save file counts {} records but has room for {}", count, room);
    // A count that is not negative exceeds the room here, so the room fits an int.
    return count < 0 ? 0 : static_cast<int>(room);
}

bool GameSave::CanWrite() const {
    if (type != Type::WRITE) Log::Warning("Game save not ready to write.");
    return type == Type::WRITE;
}

void GameSave::WriteInt(int value) {
    if (CanWrite()) writer.WriteInt(value);
}

void GameSave::WriteLong(int64_t value) {
    if (CanWrite()) writer.WriteLong(value);
}

void GameSave::WriteBool(bool value) {
    if (CanWrite()) writer.WriteBool(value);
}

void GameSave::WriteString(std::string_view value) {
    if (CanWrite()) writer.WriteString(value);
}

void GameSave::Save(std::string_view name) const {
    if (type == Type::READ) {
        Log::Warning("Save() called on READ game save.");
        return;
    }
    if (CloudSaveManagerBase* cloud = AvailableCloud()) cloud->Save(std::string(name), writer.Data());
    Internal::GameSaveManager::instance->Save(std::string(name), writer.Data());
}

bool GameSave::SaveNow(std::string_view name) const {
    Save(name);
    // Save has just queued the same bytes; if they are still waiting, the manager replaces that
    // entry instead of adding another. A READ save stops at the type test and answers false.
    return type == Type::WRITE && Internal::GameSaveManager::instance->SaveNow(std::string(name), writer.Data());
}

}  // namespace Daub
