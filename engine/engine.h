// One run of an application: its lifetime and its frame loop. Only one exists at a time, and all of its state goes
// with it, so that a process can start and end any number of runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Daub {

struct EngineOptions {
    // The folder for everything that the game writes.
    std::string dataDir;
    // Overrides of the configuration, each as FILE.KEY=VALUE.
    std::vector<std::string> settings;
    // Makes the run repeatable.
    std::optional<uint32_t> seed;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // An orderly quit.
    ~Engine();

    static const EngineOptions& Options();
    static std::string_view Version();
    // Asks whoever runs the frame loop to end it.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsPaused();

    // A frame is Update, then the drawing if there is any, then EndFrame.
    void Update(double realSeconds);
    void EndFrame();
    // While the app is paused, Idle takes the place of its frames.
    void SetPaused(bool paused);
    void Idle(double realSeconds);
    // Gives pending file and network work the real time it needs.
    void SettleBackgroundWork();
};

}  // namespace Daub
