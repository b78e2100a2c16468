/*
 * Joins facts from the kernel, the display and the running engine into one text, and so needs a
 * live Engine.
 */
#include "engine/core/system_info.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/display.h"
#include "engine/engine.h"

namespace Daub {

std::string DescribeSystem() {
    constexpr long BYTES_PER_MEGABYTE = 1024L * 1024;
    utsname system{};
    uname(&system);
    const Display& display = Display::Current();
    // Integer division rounds the megabytes down: 2097152 pages of 4096 bytes give exactly 8192.
    return fmt::format(
        "Version: {}\nSystem: {} {} ({})\nProcessors: {}\nMemory: {} MB\nScreen: {}x{} at {} Hz\nData: {}",
        Engine::Version(), system.sysname, system.release, system.machine, sysconf(_SC_NPROCESSORS_ONLN),
        sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE, display.size.x, display.size.y,
        display.refreshRate, Engine::Options().dataDir);
}

}  // namespace Daub
