/*
 * Finds the assets folder from the program's own location, so the working directory does not
 * matter, and reads files from it whole.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/startup_error.h"

namespace Daub::Assets {
namespace {

// Beside the program in a build folder, or in the shared data folder of an installation.
std::filesystem::path FindFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "daub";
    const std::filesystem::path beside = programFolder / "assets";
    // A folder beside the program wins over an installed one. If neither exists, the result is
    // still the one beside it, and Read's error then names that path.
    return !std::filesystem::exists(beside) && std::filesystem::exists(installed) ? installed : beside;
}

}  // namespace

std::string Path(std::string_view name) {
    static const std::filesystem::path FOLDER = FindFolder();
    return FOLDER / name;
}

std::string Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw StartupError("missing asset " + Path(name));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace Daub::Assets
