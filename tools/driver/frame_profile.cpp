/*
 * Takes readings from the steady clock, the allocation counter and Linux's /proc, and condenses
 * them into one line of JSON. RunFrame adds one sample to each list and raises the totals, so a
 * profile covers the frames run through it since it was made. ToJson can be called between frames,
 * but its object count and memory are those of the moment of the call.
 */
#include "tools/driver/frame_profile.h"

#include <chrono>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "tools/driver/allocation_counter.h"

namespace Daub {
namespace {

// The file has entries such as `VmRSS: 2048 kB`, so the word after the key is the number, and 2048
// gives 2. The key needs its colon to match.
double MegabytesInStatus(int processId, std::string_view key) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == key && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the memory in use cannot be read");
}

}  // namespace

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Of 10 samples, 99 percent gives rank 10, the largest, and 50 percent rank 5, at index 4. The
    // clamp lifts rank 0, from 0 percent, to 1.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

double ResidentMegabytes() {
    return MegabytesInStatus(getpid(), "VmRSS:");
}

double PeakResidentMegabytes(int processId) {
    return MegabytesInStatus(processId == 0 ? getpid() : processId, "VmHWM:");
}

void FrameProfile::RunFrame(Engine& engine, Renderer& renderer, double seconds) {
    // Only work passed through here counts as update time and allocations; the drawing between the
    // two calls shows in the frame time alone.
    const auto measure = [this](const auto& work) {
        const int64_t allocatedBefore = AllocationCount();
        const double start = NowMs();
        work();
        allocations += AllocationCount() - allocatedBefore;
        return NowMs() - start;
    };
    const double start = NowMs();
    double update = measure([&] { engine.Update(seconds); });
    renderer.Draw();
    renderer.Finish();
    update += measure([&] { engine.EndFrame(); });

    frameMs.push_back(NowMs() - start);
    updateMs.push_back(update);
    maxDrawCalls = std::max(maxDrawCalls, renderer.DrawCalls());
}

std::string FrameProfile::ToJson() const {
    return fmt::format(R"({{"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},)"
                       R"("draw_calls_max":{},"allocations":{},"objects":{},"rss_mb":{:.1f}}})",
                       Percentile(updateMs, 50), Percentile(updateMs, 99), Percentile(frameMs, 50),
                       Percentile(frameMs, 99), maxDrawCalls, allocations, World::Current().ObjectCount(),
                       ResidentMegabytes());
}

}  // namespace Daub
