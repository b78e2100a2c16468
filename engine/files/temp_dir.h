// A fresh folder that is removed with everything in it when this object goes.
#pragma once

#include <string>

namespace Daub {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Daub
