/*
 * Tracks whether an engine is running and which clean-ups are due at its end.
 */
#include "engine/core/run_state.h"

#include <stdexcept>
#include <vector>

namespace Daub::Detail {
namespace {

bool running = false;
std::vector<std::function<void()>> cleanUps;

}  // namespace

void RequireRun() {
    if (!running) throw std::logic_error("No engine is running");
}

void AtEndOfRun(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void BeginRun() {
    if (running) throw std::logic_error("Only one engine can run at a time");
    running = true;
}

void EndRun() {
    // The last registered goes first. Each leaves the list before it is called, so it can register
    // another, and RequireRun still passes meanwhile.
    while (!cleanUps.empty()) {
        const std::function<void()> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    running = false;
}

}  // namespace Daub::Detail
