// Files in the two data folders: the writable persistent one, and the read-only streaming one that ships with the
// game. Paths are relative to those, and one that would lead out of its folder throws std::invalid_argument.
#pragma once

#include <optional>
#include <string>

#include "engine/files/bytes.h"

namespace Daub::PFile {

std::string GetPersistentDataPath(const std::string& persistentPath);
// Also creates the folders on the way to the file, which writing does not.
bool PersistentDataExists(const std::string& persistentPath);
// These two throw std::system_error when they fail.
void WritePersistentData(const std::string& persistentPath, const std::optional<Bytes>& data);
void DeletePersistentData(const std::string& persistentPath);

std::string GetStreamingDataPath(const std::string& path);
bool StreamingAssetExists(const std::string& path);
std::optional<Bytes> ReadStreamingAsset(const std::string& path);

// Leaves a target that exists as it is.
void CopyFromStreamingToPersistent(const std::string& streamingPath, const std::string& persistentPath);

}  // namespace Daub::PFile
