// File work on a thread of its own, which the main thread polls. The work must touch nothing of the run, the log
// included: it reports by throwing, or through data that the main thread reads once it is done.
#pragma once

#include <functional>
#include <memory>

#include "engine/routines/routine.h"

namespace Daub {

class BackgroundTask {
public:
    // Engine::SettleBackgroundWork waits for the work, and so does the end of the run.
    explicit BackgroundTask(std::function<void()> work);

    bool IsDone() const;
    // Takes at least one frame, so that the order of events never depends on how quick the worker was.
    Routine Done() const;
    // Blocks until the work is done, and throws what it threw.
    void Finish() const;

private:
    struct State;
    struct Running;

    std::shared_ptr<State> state;
};

}  // namespace Daub
