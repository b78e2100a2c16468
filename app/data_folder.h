// The folder that a run writes to, made if need be and locked against a second copy of the game.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace Daub {

class DataFolder {
public:
    // $XDG_DATA_HOME/daub.
    static std::string DefaultPath();

    // Throws a StartupError when the folder cannot be written or is in use.
    explicit DataFolder(const std::string& wantedPath);

    const std::string& Path() const { return path; }

private:
    std::string path;
    // The lock goes with the open file, so not even a crash leaves it behind.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lockFile;
};

}  // namespace Daub
