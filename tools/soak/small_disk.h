// A file system of a megabyte that only this process and its children see, mounted over a folder. It needs no
// privileges, but some machines forbid it.
#pragma once

#include <string>

namespace Daub {

class SmallDisk {
public:
    // Only while the process has a single thread.
    explicit SmallDisk(std::string mountPoint);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool IsMounted() const { return mounted; }
    // Takes up all of the free space but that many pages.
    void Fill(size_t pagesLeft) const;
    void Relieve() const;

private:
    std::string folder;
    bool mounted;
};

}  // namespace Daub
