// Times frames and counts what they cost, for the driver's `profile` and for the benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Daub {

class Engine;
class Renderer;

// Milliseconds on a steady clock.
double NowMs();
// By nearest rank; 0 for no samples.
double Percentile(std::vector<double> samples, double percent);
double ResidentMegabytes();
// The most that there has been, in this process or in the one with that id.
double PeakResidentMegabytes(int processId = 0);

struct FrameProfile {
    // The game's own work, and the whole frame until its drawing has finished.
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    int maxDrawCalls = 0;
    // Made by the updates.
    int64_t allocations = 0;

    // Runs, draws and records one frame.
    void RunFrame(Engine& engine, Renderer& renderer, double seconds);
    std::string ToJson() const;
};

}  // namespace Daub
