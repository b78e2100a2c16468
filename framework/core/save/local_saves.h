// The save files on this device: where they lie, the backup beside each, and how an empty file is mended from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/disk.h"

namespace Daub::LocalSaves {

std::string Folder();
std::string Path(std::string_view name);
// Of all save files, without their backups, in alphabetical order.
std::vector<std::string> Names();

// The content of an existing file, or of its backup when it is empty. Nothing, after an error line, when neither
// serves.
std::optional<Bytes> Load(std::string_view name);

// Copies the file over its backup. Safe on a worker thread; throws when it fails.
void CreateBackup(Disk& disk, const std::string& path);

}  // namespace Daub::LocalSaves
