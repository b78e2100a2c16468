/*
 * Makes the folder with mkdtemp, which overwrites the six X in the member itself, so path then
 * holds the real name.
 */
#include "engine/files/temp_dir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/startup_error.h"

namespace Daub {

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "daub-XXXXXX") {
    if (!mkdtemp(path.data())) throw StartupError("cannot create the temporary folder " + path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Daub
