/*
 * Mounts a tmpfs of one megabyte in namespaces of the process's own, and fills it with a single
 * ballast file until little room is left. If any step of the mounting is refused, mounted is false
 * and the caller has to limit the space in another way.
 */
#include "tools/soak/small_disk.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "tools/soak/folder_image.h"

namespace Daub {
namespace {

constexpr const char* BALLAST = "ballast";

bool Tell(const char* path, const std::string& text) {
    return static_cast<bool>(std::ofstream(path) << text << std::flush);
}

bool EnterOwnNamespaces() {
    // Read before unshare, after which the ids are unmapped. "1000 1000 1" maps the one id 1000 to
    // itself.
    const std::string user = fmt::format("{0} {0} 1", getuid());
    const std::string group = fmt::format("{0} {0} 1", getgid());
    // The kernel accepts an unprivileged gid_map only once setgroups is denied.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && Tell("/proc/self/setgroups", "deny") &&
           Tell("/proc/self/uid_map", user) && Tell("/proc/self/gid_map", group);
}

}  // namespace

SmallDisk::SmallDisk(std::string mountPoint)
    : folder(std::move(mountPoint)),
      mounted(EnterOwnNamespaces() && mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0) {}

SmallDisk::~SmallDisk() {
    if (mounted) umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(size_t pagesLeft) const {
    Relieve();
    // With 200 pages free and 2 to leave, the ballast takes 198. The old ballast must be gone
    // first, or its room would not count as free.
    WriteFolder(folder, {{BALLAST, Bytes(std::filesystem::space(folder).available - pagesLeft * getpagesize())}});
}

void SmallDisk::Relieve() const {
    std::filesystem::remove(std::filesystem::path(folder) / BALLAST);
}

}  // namespace Daub
