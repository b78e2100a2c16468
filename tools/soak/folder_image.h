// The files of a data folder, held in memory by their paths below it.
#pragma once

#include <map>
#include <string>

#include "engine/files/bytes.h"

namespace Daub {

using FolderImage = std::map<std::string, Bytes>;

// Without what the game never reads: the lock, the analytics and unfinished writes.
FolderImage ReadFolder(const std::string& folder);
// Adds to what is there.
void WriteFolder(const std::string& folder, const FolderImage& image);

}  // namespace Daub
