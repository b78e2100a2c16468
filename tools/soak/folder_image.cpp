/*
 * Copies a folder's files into memory and back. Keys are paths relative to the folder, so an image
 * read from one folder can be written below another.
 */
#include "tools/soak/folder_image.h"

#include <filesystem>
#include <fstream>

#include "engine/files/disk.h"

namespace Daub {

FolderImage ReadFolder(const std::string& folder) {
    FolderImage image;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // Tested on the whole relative path, so a top folder whose name begins with "analytics" is
        // left out with all its files.
        if (!entry.is_regular_file() || name == ".lock" || name.starts_with("analytics") || name.ends_with(".tmp"))
            continue;
        image[name] = Disk().ReadFile(entry.path());
    }
    return image;
}

void WriteFolder(const std::string& folder, const FolderImage& image) {
    for (const auto& [name, content] : image) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file << std::string(content.begin(), content.end()) << std::flush;
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace Daub
